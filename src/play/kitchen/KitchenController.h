#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "play/drink/ChooseType.h"

namespace slurpkin {

class KitchenGame;
class SpriteRenderer;
struct LevelLeftRight;
struct StepOption;

/// The kitchen mode. A level is a few steps, each offering two or three options as bubbles; the creature looks from
/// one to the other and acts out each pick, and a copy of the picked picture lands on the table. After the last step
/// the copies gather, the creature mixes and the result rises: the picks of the steps that matter choose it from the
/// level's results. A result found for the first time counts toward the level; all of them unlock its prizes. A hint,
/// bought with a video, steers the picks toward a result not found yet.
///
/// The kitchen scene is made at the first level and kept until the player leaves the kitchen.
class KitchenController final : public Component {
public:
    static inline Ref<KitchenController> Instance;
    static void Describe(Schema<KitchenController>& schema);

    void Awake() override { Instance = this; }
    void Start() override;
    void Update() override;

    /// Starts a kitchen level, or says that no more have been made yet.
    void OnSelectLevel(int level, bool isUsingHint);
    /// A bubble was picked: its option, its picture and its side.
    void OnSelectId(int id, const SpriteRenderer& main, ChooseType type);
    /// Plays the current level again, with the hint.
    void ShowHint();
    void SetHintDir(ChooseType value) { dir = value; }
    /// Stops everything of the current level.
    void Clear();
    /// Leaving the kitchen: the scene is released.
    void HideTable();

    int CurrentLevel() const { return level; }
    /// The level that the result on show completed, or -1.
    int CompletedLevel() const { return completedLevel; }
    bool IsUsingHint() const { return isUsingHint; }
    int CurrentStep() const { return curStep; }
    Ref<KitchenGame> Game() const { return kitchenGame; }

    /// What a finish did to the save.
    struct Finding {
        bool isNew = false;
        /// This finish marked the level done, so its prizes are to be shown.
        bool completesLevel = false;
    };
    /// Saves a result as found, and when that completes the level, marks it done and unlocks its prizes in the same
    /// frame, so that no moment leaves one without the other.
    static Finding RecordResult(int level, const LevelLeftRight& data, int result);
    /// Whether any result of the level is still to be found: only then is there something to hint at.
    static bool HasUnfoundResult(int level, const LevelLeftRight& data);
    /// The index of the result that a path of picks leads to: the first whose keys hold its reduced path, else 0.
    static int FindResult(const LevelLeftRight& data, const std::string& path);
    /// The option that the hint points at in each step, -1 for a step that does not matter; empty when every result
    /// has been found.
    static std::vector<int> HintPath(int level, const LevelLeftRight& data);

private:
    Task<> SetUp(int level, const LevelLeftRight* data, bool isUsingHint, CancellationToken levelToken);
    /// The hint's path for the level being set up.
    void SetUpResultHint();
    Task<> LoadFirstStep(CancellationToken token);
    Task<> SetUpDefaultObj(CancellationToken token);
    Task<> GetDataSpawnItem(CancellationToken token);
    /// Runs a step's loading under `source`, once the loading before it has ended; `source` is gone again when it ends,
    /// however it ends.
    Task<> LoadStep(CancellationToken levelToken);
    void SetUpBubble(const std::vector<StepOption>& options);
    void PlayLRSound();
    Task<> WaitForLook();
    void ShowDirHint();
    Task<> Pick(int id, Ref<SpriteRenderer> main, ChooseType type, CancellationToken token);
    Task<> ShowResult(CancellationToken token);
    void ChangeResLayerOrder(bool onTop);
    /// Clears the level, though not the flows of the level that is starting.
    void StopLevel();
    void ClearLevel();
    void CloseAll();
    void ReleasKitchen();

    Ref<GameObject> tableHolderRect;
    TemplateRef kitchenAsset;
    float delayLR = 0.5f;
    float delayBubble = 1;
    float delayWaitAnim = 2;
    float delaySetDir = 4;
    float delayShowResult = 2;

    std::array<Vec2, 2> corners{};
    Vec2 tablePos{0};
    Ref<KitchenGame> kitchenGame;
    bool isSpawn = false;

    int level = 0;
    const LevelLeftRight* curData = nullptr;
    int curStep = 0;
    std::string result;
    int completedLevel = -1;
    bool isUsingHint = false;
    std::vector<int> hintResult;

    /// Present while a level's or a step's pictures load.
    std::optional<CancellationSource> source;
    /// Ends every flow of the current level when it is cleared.
    CancellationSource levelSource;
    std::vector<Sprite> handles;
    std::vector<Sprite> sprite;

    ChooseType dir = ChooseType::none;
    float timeCount = 0;
    bool isReady = false;
    std::optional<CancellationSource> animSource;
    Routine look;
};

}  // namespace slurpkin
