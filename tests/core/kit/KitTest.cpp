/*
 * Tests the shared helpers of the game: the camera size for each screen shape, the single updater
 * object, shuffling and the vibration switch. Components are built from short templates and run
 * for a few frames, and vibrations are counted by a scripted phone.
 */
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "app/ScriptedServices.h"
#include "core/kit/CameraShake.h"
#include "core/kit/GameLogic.h"
#include "core/kit/MixArray.h"
#include "core/kit/Vibration.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "support/EngineTest.h"

namespace slurpkin {
namespace {

class KitTest : public EngineTest {
protected:
    ScriptedServices services;
};

TEST_F(KitTest, TheCameraFitsTheScreensShape) {
    // The taller the screen, the larger the view: a height of 2.22 widths gives 6.4, 2.11 gives
    // 6.2 and 2 gives 5.7. At 1.78 and below it stays at 5.
    for (const auto& [size, expected] : {std::pair{Vec2{1080, 2400}, 6.4f},
                                         {Vec2{1080, 2280}, 6.2f},
                                         {Vec2{1080, 2160}, 5.7f},
                                         {Vec2{1080, 1920}, 5.0f},
                                         {Vec2{1536, 2048}, 5.0f}}) {
        Screen::SetSize(size);
        Build("{CameraShake: {cams: [$camera]}, children: [{name: camera, Camera: {}}]}");
        RunFrames(1);
        EXPECT_FLOAT_EQ(Camera::Main().orthographicSize, expected) << size.x << "x" << size.y;
    }
}

class Ticker final : public IUpdateable {
public:
    void OnUpdate(float) override { ++ticks; }
    int ticks = 0;
};

TEST_F(KitTest, GameLogicIsOneAndUpdatesEachOnce) {
    // Held as Ref because both objects are destroyed within the next frame, and a Ref then tests
    // false. The one that Instance returns is the only one left.
    const Ref<GameObject> first = &Build("{GameLogic: {}}");
    const Ref<GameObject> second = &Build("{GameLogic: {}}");
    GameLogic& logic = GameLogic::Instance();
    RunFrames(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(Use<Scene>().FindAll<GameLogic>(), std::vector{&logic});

    Ticker ticker, stranger;
    logic.RegisterUpdateableObject(ticker);
    // Registering twice must count once: two frames give 2 ticks, not 4. Removing an object that
    // was never registered changes nothing.
    logic.RegisterUpdateableObject(ticker);
    logic.DeregisterUpdateableObject(stranger);
    RunFrames(2);
    EXPECT_EQ(ticker.ticks, 2);
    // One removal is enough, even after the double registration.
    logic.DeregisterUpdateableObject(ticker);
    RunFrames(1);
    EXPECT_EQ(ticker.ticks, 2);
}

TEST_F(KitTest, ShuffleKeepsTheElements) {
    std::array one{7};
    MixArray::Shuffle(one);
    EXPECT_EQ(one[0], 7);
    std::vector<int> many(50);
    std::iota(many.begin(), many.end(), 0);
    MixArray::Shuffle(many);
    std::vector<int> sorted = many;
    std::ranges::sort(sorted);
    // Fifty elements have so many orders that getting the starting one back is practically
    // impossible.
    EXPECT_NE(many, sorted);
    EXPECT_EQ(sorted.front(), 0);
    EXPECT_EQ(sorted.back(), 49);
    // Fifty whole numbers from 0 to 49 without a repeat can only be the original elements, each
    // present once.
    EXPECT_EQ(std::ranges::adjacent_find(sorted), sorted.end());
}

TEST(MixArray, DrawnKeysOrderTheElementsLowestFirstAndKeepTiesAsTheyStood) {
    // Each element takes the next key, in the array's order; what the elements own moves with them.
    std::vector<std::string> words{"a", "b", "c", "d", "e"};
    const std::vector<float> keys{0.5f, 0.1f, 0.9f, 0.1f, 0.3f};
    size_t drawn = 0;
    // The keys are a 0.5, b 0.1, c 0.9, d 0.1 and e 0.3. The tie between b and d keeps b in front,
    // and at() would throw if more than five keys were drawn.
    MixArray::SortByDrawnKeys(words, [&] { return keys.at(drawn++); });
    EXPECT_EQ(drawn, keys.size());
    EXPECT_EQ(words, (std::vector<std::string>{"b", "d", "e", "a", "c"}));
}

TEST_F(KitTest, NoVibrationReachesThePhoneWhileItIsSwitchedOff) {
    Vibration::Vibrate();
    Vibration::Vibrate(100);
    EXPECT_EQ(services.phone.vibrations, 2);
    // Until this is written the switch counts as on, as the two vibrations above show. After it,
    // all three forms of the call must stay silent.
    Prefs::SetInt(Vibration::kSwitchKey, 0);
    Vibration::Vibrate();
    Vibration::Vibrate(100);
    Vibration::Vibrate({100, 50, 100}, -1);
    EXPECT_EQ(services.phone.vibrations, 2);
}

}  // namespace
}  // namespace slurpkin
