#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/DataItems.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/skeleton/Skeleton.h"
#include "play/drink/ChooseType.h"

namespace slurpkin {

class ParticleSystem;
class SpawnController;
class StrawController;

/// The creature we mix drinks for, and the drink scene around it. One rig serves every screen that shows it: the drink
/// level, the kitchen, the kitchen's level list and the home. It wears the chosen character and straw, reacts to each
/// pick with a face and a voice, nags when it is ignored, drinks and plays the ending, and walks (fades) from screen
/// to screen. Track 0 of the skeleton is the body, track 1 the emotions and the kitchen's poses.
class IngameController final : public Component {
public:
    /// The straw skins of one straw item; a pick wears one of them at random.
    struct StrawList {
        static void Describe(Schema<StrawList>& schema);
        std::vector<std::string> list;
    };

    /// What the creature plays after "drink": `spew` once (none after a lost challenge), then `end` looping.
    struct Ending {
        std::string spew;
        std::string end;
        bool operator==(const Ending&) const = default;
    };

    static inline Ref<IngameController> Instance;
    static void Describe(Schema<IngameController>& schema);

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void Check() const override;

    // The drink level.
    /// The reaction to a pick, and its build into the drink.
    void OnClick(ItemHandle item);
    void PlayClickBtnEmoji();
    void PlayNextEmoji();
    /// Drinks it up and plays the ending: a won challenge or an ordinary drink wins, a lost challenge sulks.
    void SetFinish(bool isChallenge, bool isWin);
    /// Ready for a new drink.
    void Clear();
    /// Moves it to its place in the drink level, then calls back with true.
    void SetToDIYPos(std::function<void(bool)> ac);
    /// Where the item list hangs, in the world.
    Vec2 ListPos() const;
    bool Finish() const { return isFinish; }
    void DoSuckAnim(GameObject& obj);
    void ReleasToppin(GameObject& obj);
    void SetStraw(int strawType);
    void ChangeSkin(int id);
    /// Puts the straw where `t` is: at once, and then it keeps to `t` as that moves; or in a short tween that goes back
    /// after `delayStrawBack`.
    void SetStrawPos(const GameObject& t, bool snap);
    void ResetPosStraw();
    void TurnOffOverrideStraw();
    /// Restarts the wait for the nag, and ends a nag that is already playing.
    void ClearWaitAnim();

    // The kitchen.
    void HideTable();
    void ShowTable();
    void ClearDIY();
    void SetToLRPos(std::function<void(bool)> ac);
    void SetToTableListPos(std::function<void(bool)> ac);
    /// Acts out a pick toward that side, and unless it was the last, reacts: 1 happy, 0 hehe, else shy.
    void SetChoose(ChooseType type, bool lastOption, int emo);
    /// Points toward that side and holds it, once the emotion track is free.
    Task<> SetChooseHold(ChooseType type, CancellationToken token);
    void SetLeftRight(float delay);
    void SetMix();

    // The screens around the levels.
    void ShowAll();
    void HideAll();
    void ShowAnimVisibleIn();
    void SetEmoDance();

    /// The skin of that character, in the family of this build.
    std::string GetSkinName(int id) const;
    /// The prefix of a character's own spew and win; empty for those that use the common ones.
    std::string GetName(int id) const;
    /// The finish of that drink, by the rules of the endings.
    static Ending ChooseEnding(bool isWin, bool isPurpleWater, int countIce, std::string_view characterPrefix);

    /// Plays `emo/<emoName>` on the emotion track unless that would cut off something it may not replace: the same
    /// emotion, or, given `overideEmo`, any other than that one. `soundAc` runs only when the emotion starts.
    void SetEmo(std::string_view emoName, bool isLoop, std::string_view overideEmo = {},
                const std::function<void()>& soundAc = {});
    /// The same with a whole animation name.
    void SetPrivateEmo(std::string_view emoName, bool isLoop, std::string_view overideEmo = {},
                       const std::function<void()>& soundAc = {});
    void SetPrivateEmoCharacter(int id);
    void SetIdle();
    static bool DoRandom();
    const Attachment* GetStrawAttachment(std::string_view name);
    void SetAnimNotVisible(std::function<void()> action, float delay, float time);
    void SetAnimVisible(std::function<void()> action, float delay, float time);
    void DoSetToPos(const GameObject& place);

    /// The ice toppings in the drink; the drink assembly resets it with the cup.
    int countIce = 0;
    bool isPurpleWater = false;
    /// The iOS edition: character 20 comes first and free, and the "blorvex" skins are pink. Its field in
    /// the template keeps the editor's name, "_IsIOS"; a name of the code may not start with an underscore and a
    /// capital.
    bool isIOS = false;

private:
    Task<> React(ItemHandle item);
    void ReactToToppings(int count);
    void ReactHappyOrShy();
    void ComposeSkin(int id);
    void WearStraw();
    /// Fades out, moves to `place`, fades in after `fadeInDelay`, then calls back.
    void MoveTo(const GameObject& place, float fadeInDelay, std::function<void(bool)> ac);
    void PlayBurst(bool isWin);
    void OnAnimationEvent(const std::string& name);
    bool MayNag() const;
    static int CurrentCharacter();

    Ref<Skeleton> backAnim;
    RigAsset strawData;
    std::vector<std::string> skinNames;
    std::vector<StrawList> straws;
    std::vector<int> purpleWaterId;
    Ref<ParticleSystem> winParticle;
    std::vector<Sprite> winSprite;
    std::vector<Sprite> loseSprite;
    Ref<SpawnController> spawnCtrl;
    Ref<StrawController> strawCtl;

    Ref<GameObject> listPos;
    Ref<GameObject> monsterDIY;
    Ref<GameObject> kitchenTransform;
    Ref<GameObject> selectTrans;
    Ref<GameObject> overrideStraw;
    Ref<GameObject> originalTransform;
    float delayStrawBack = 3.6f;
    /// The place that the straw keeps to since it was put there at once.
    Ref<GameObject> strawAnchor;

    std::string drooling = "drooling";
    std::string envious = "envious";
    std::string happy = "happy";
    std::string hehe = "hehe";
    std::string sad = "sad";
    std::string selfie = "selfie";
    std::string shy = "shy";
    std::string stubborn = "stubborn";
    std::string thoughtful = "thoughtful";
    float waitTime = 10;

    std::string curStraw;
    Skin skin;
    Skin normalSkin;
    bool isFinish = false;
    int slotStraw = 0;
    float countTime = 0;
    ChooseType curType = ChooseType::none;
};

}  // namespace slurpkin
