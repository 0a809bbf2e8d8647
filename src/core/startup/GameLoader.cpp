/*
 * Runs the loading screen as three activities that share the bar and the load handle. Load sets
 * the handle and later activates the scene, Update moves the bar towards the progress the handle
 * reports, and Interface animates the dots on its own. Load waits for both the finished read and
 * the full bar.
 */
#include "core/startup/GameLoader.h"

#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace slurpkin {
namespace {

constexpr float kStartDelaySeconds = 0.1f;
constexpr float kLeastSeconds = 2;
constexpr float kRestartFill = 0.45f;
constexpr float kDotSeconds = 0.15f;
// Ends on 1 because the next round begins with 0; a round lasts 6 * 0.15 = 0.9 s.
constexpr std::array kDots{0, 1, 2, 3, 2, 1};

}  // namespace

SLURPKIN_COMPONENT(GameLoader);

void GameLoader::Describe(Schema<GameLoader>& schema) {
    schema.Field("text", &GameLoader::text);
    schema.Field("loadingBar", &GameLoader::loadingBar);
    schema.Field("mainScene", &GameLoader::mainScene);
    schema.Field("speedLoadin", &GameLoader::speedLoadin);
}

void GameLoader::Start() {
    StartRoutine(Load());
    StartRoutine(Interface());
}

void GameLoader::Update() {
    if (!async.IsValid() || loadingBar->fillAmount >= async.PercentComplete()) return;
    loadingBar->fillAmount = Clamp01(loadingBar->fillAmount + Time::DeltaTime() * speedLoadin);
    timer += Time::DeltaTime();
}

Task<> GameLoader::Load() {
    co_await Delay(kStartDelaySeconds);
    async = SceneLoad(mainScene);
    co_await WaitUntil([this] { return async.IsDone() && loadingBar->fillAmount >= 1; });

    // A bar that filled early fills its second half again, in the time that is left.
    const float rest = kLeastSeconds - timer;
    // The timer counts only frames in which Update moved the bar. A bar filled in 1 s leaves a
    // rest of 1 s; at the default speed it needs 4 s, the rest is negative and the loop is
    // skipped.
    for (float elapsed = 0; elapsed < rest; elapsed += Time::DeltaTime()) {
        loadingBar->fillAmount = Lerp(kRestartFill, 1.0f, elapsed / rest);
        co_await NextFrame();
    }
    loadingBar->fillAmount = 1;
    async.Activate();
}

Task<> GameLoader::Interface() {
    while (Enabled()) {
        for (const int dots : kDots) {
            text->SetText("LOADING" + std::string(dots, '.'));
            co_await Delay(kDotSeconds);
        }
    }
}

}  // namespace slurpkin
