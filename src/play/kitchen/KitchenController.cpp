/*
 * Runs a kitchen level from its choice to its result. OnSelectLevel starts SetUp, which builds the
 * scene if needed, clears the previous level and loads the first step; each pick then goes through
 * Pick, which loads the next step or shows the result. Two cancellation sources steer this:
 * levelSource covers the whole level and is restarted when a level is chosen or cleared, while
 * source covers the one loading in progress and is empty when none runs. The picks gather in
 * result as a path such as "1,0,2", which decides the result that is found and saved.
 */
#include "play/kitchen/KitchenController.h"

#include <algorithm>

#include <fmt/core.h>

#include "ads/rules/MasterAdsController.h"
#include "core/data/DataManager.h"
#include "core/kit/AddressManager.h"
#include "core/kit/Click.h"
#include "core/kit/MyDebug.h"
#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/services/FireBaseManager.h"
#include "core/services/MasterControl.h"
#include "core/session/GameController.h"
#include "core/sound/SoundManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "platform/Preferences.h"
#include "play/drink/IngameController.h"
#include "play/drink/MonsterSoundController.h"
#include "play/drink/NewModePanel.h"
#include "play/kitchen/BubbleControll.h"
#include "play/kitchen/BubbleTouchController.h"
#include "play/kitchen/KitchenGame.h"
#include "play/kitchen/KitchenPanel.h"
#include "play/kitchen/SelectKitchenLevelPanel.h"
#include "play/kitchen/TablePosManager.h"
#include "play/result/NewResultPanel.h"

namespace slurpkin {
namespace {

// Direct keys: a kitchen level has been chosen (the mode's announcement reads it), and the tutorial has shown.
constexpr std::string_view kKitchenOffered = "FirstShowNewMode";
constexpr std::string_view kTutorialShown = "ShowedTutLR";

constexpr float kMusicVolume = 0.5f;
constexpr float kBubbleVolume = 1.5f;
constexpr float kBubbleSoundDelay = 0.2f;
constexpr float kMergeVolume = 2;
constexpr float kMergeDelay = 1;
constexpr int kEmotions = 3;

// The result's rise and flight, in seconds.
constexpr float kGatherDelay = 1;
constexpr float kLoadPause = 1;
constexpr float kCombineSeconds = 0.3f;
constexpr float kEvilDelay = 0.2f;
constexpr float kMixPause = 0.03f;
constexpr float kRevealPause = 0.85f;
constexpr Vec2 kRevealPlace{0, 3.4f};
constexpr float kRiseSeconds = 0.6f;
// The rise starts 0.5 s after the reveal and takes 0.6 s, so it ends at 1.1 s, within the 1.5 s
// pause before the picture moves above the panels.
constexpr float kRiseDelay = 0.5f;
constexpr float kFireworkPause = 1.5f;
constexpr float kClapDelay = 0.5f;
constexpr float kFlySeconds = 0.5f;
constexpr float kFlyDelay = 0.2f;
constexpr float kShrinkSeconds = 0.3f;
// The shrink ends 0.6 s after the flight is set off and the flight itself at 0.7 s, so the picture
// is gone just before it would arrive.
constexpr float kShrinkDelay = 0.3f;
constexpr int kResultCoins = 25;

// Where the result draws: among the table's pictures while it rises, above the panels once it is revealed.
constexpr int kTableOrder = 15;
constexpr int kOnTopOrder = -9;

/// The entries of a path or a key, "1,0,2".
std::vector<std::string> Split(const std::string& text) {
    // For "1,0,2" the starts are 0, 2 and 4, then 6 passes the size of 5 and ends the loop. An
    // empty text still gives one empty entry. HintPath feeds the entries to std::stoi, so a key
    // must hold numbers only.
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return parts;
}

Task<> LoadInto(SpriteRef asset, Sprite& picture) {
    // Wraps the load as a task without a value, so ShowResult can await it beside a delay. It
    // writes through a reference, so the caller's picture must live until the load has ended.
    picture = co_await AddressManager::LoadAssync(std::move(asset));
}

}  // namespace

SLURPKIN_COMPONENT(KitchenController);

void KitchenController::Describe(Schema<KitchenController>& schema) {
    schema.Field("tableHolderRect", &KitchenController::tableHolderRect);
    schema.Field("kitchenAsset", &KitchenController::kitchenAsset);
    schema.Field("delayLR", &KitchenController::delayLR);
    schema.Field("delayBubble", &KitchenController::delayBubble);
    schema.Field("delayWaitAnim", &KitchenController::delayWaitAnim);
    schema.Field("delaySetDir", &KitchenController::delaySetDir);
    schema.Field("delayShowResult", &KitchenController::delayShowResult);
}

void KitchenController::Start() {
    Instance = this;
    try {
        const Rect area = tableHolderRect->WorldRect();
        corners = {area.min, area.max};
        // The middle of the area's width at its largest y: corners (-3, -5) and (3, -2) give (0,
        // -2). SetUp puts the result's parent here before each level.
        tablePos = {(corners[0].x + corners[1].x) / 2, corners[1].y};
    } catch (const std::exception& error) {
        MyDebug::LogError(std::string("Error get bound: ") + error.what());
    }
}

// The results, in the save

KitchenController::Finding KitchenController::RecordResult(int level, const LevelLeftRight& data, int res) {
    // A saved value of 1 marks a result as found. Only a new one raises the progress, so finding
    // the same result again does not count twice. With a total of 3, the third new result lifts
    // the count from 2 to 3, marks the level done and unlocks its prize.
    Finding finding{.isNew = PrefInfo::GetResultLevel(level, res) != 1};
    if (finding.isNew) {
        PrefInfo::SetResultLevel(level, res);
        PrefInfo::SetProgressLevel(level, PrefInfo::GetProgressLevel(level) + 1);
    }
    // The count may have reached the total elsewhere, as a wheel's kitchen prize raises it; the finish after that
    // completes the level, whatever it found.
    if (!PrefInfo::isDoneLevel(level) && PrefInfo::GetProgressLevel(level) >= data.GetTotalProgress()) {
        PrefInfo::SetDoneLevel(level);
        data.UnlockPize();
        finding.completesLevel = true;
    }
    return finding;
}

bool KitchenController::HasUnfoundResult(int level, const LevelLeftRight& data) {
    for (int res = 0; res < std::ssize(data.result); ++res) {
        if (PrefInfo::GetResultLevel(level, res) != 1) return true;
    }
    return false;
}

int KitchenController::FindResult(const LevelLeftRight& data, const std::string& path) {
    // The path of picks is first turned into a key, which is then looked up among the ids of each
    // result. Several keys may lead to one result. A key that matches nothing falls back to result
    // 0.
    const std::string key = data.GetResult(path);
    for (int res = 0; res < std::ssize(data.result); ++res) {
        if (std::ranges::find(data.result[res].ids, key) != data.result[res].ids.end()) return res;
    }
    return 0;
}

std::vector<int> KitchenController::HintPath(int level, const LevelLeftRight& data) {
    int target = -1;
    for (int res = 0; res < std::ssize(data.result); ++res) {
        // The loop does not stop at the first hit, so the last unfound result becomes the target:
        // with only result 1 of 0 to 2 found, it is 2.
        if (PrefInfo::GetResultLevel(level, res) != 1) target = res;
    }
    if (target < 0) return {};
    const std::vector<std::string> key = Split(Random::Pick(data.result[target].ids));
    std::vector<int> path;
    size_t next = 0;
    for (const StepSprite& step : data.steps) {
        // Only important steps use up an entry of the key; the others get -1, meaning any option
        // will do. Key "1,2" over an important, a plain and an important step gives 1, -1, 2, so
        // the path has one entry per step.
        if (step.isImportant && next < key.size()) {
            path.push_back(std::stoi(key[next++]));
        } else {
            path.push_back(-1);
        }
    }
    return path;
}

void KitchenController::SetUpResultHint() {
    hintResult = HintPath(level, *curData);
    // Every result found: nothing to aim at, so the level plays as usual.
    if (hintResult.empty()) isUsingHint = false;
}

// Starting a level

void KitchenController::OnSelectLevel(int newLevel, bool useHint) {
    Prefs::SetInt(kKitchenOffered, 1);
    const LevelLeftRight* data = DataManager::Instance->GetLevel(newLevel);
    // This return comes before levelSource is restarted, so a level already running is left as it
    // is.
    if (data == nullptr) {
        PanelManager::GetPanel<NewModePanel>([](NewModePanel& panel) {
            panel.SetUp("New level is coming soon!", {}, "Select Level", false, false, {});
        });
        return;
    }
    PanelManager::GetPanel<KitchenPanel>(
        [newLevel, data, useHint](KitchenPanel& panel) { panel.SetUp(newLevel, *data, useHint); });
    // Restarting the source ends the flows of the level before, and the new token goes to this
    // one.
    StartTask(SetUp(newLevel, data, useHint, levelSource.Restart()));
    SoundManager::Instance->StopMusic();
    SoundManager::Instance->PlayMusic(SFX::kitchen, kMusicVolume);
}

Task<> KitchenController::SetUp(int newLevel, const LevelLeftRight* data, bool useHint, CancellationToken token) {
    if (IngameController::Instance) IngameController::Instance->HideTable();
    // Choosing again while the scene is being built must not build a second one: the later call
    // skips this block and waits below. The build takes no token, so it runs to its end even when
    // its level has been replaced, and the later call uses what it made.
    if (!kitchenGame && !isSpawn) {
        isSpawn = true;
        const Ref<GameObject> scene = co_await AddressManager::InstantiateAsync(kitchenAsset, &Object());
        kitchenGame = &scene->Require<KitchenGame>();
        kitchenGame->SetUp(corners);
        isSpawn = false;
    }
    co_await WaitUntil([this] { return kitchenGame && kitchenGame->tableMan->IsInit(); }, token);
    PrefInfo::SetPlayedLeftRightMode();
    // What an earlier level left; its flows ended when this one was chosen.
    StopLevel();
    // A cancelled loading still has to unwind and reset the source. Going on earlier would let
    // LoadFirstStep replace a source that is still in use.
    co_await WaitUntil([this] { return !source.has_value(); }, token);

    ChangeResLayerOrder(false);
    level = newLevel;
    kitchenGame->ShowTable();
    isUsingHint = useHint;
    curStep = 0;
    result.clear();
    curData = data;
    GameObject& rising = *kitchenGame->resSprite->Object().Parent();
    // The last result left this parent at the panel's target and shrunk to 0, so place and scale
    // are both put back.
    rising.SetPosition(tablePos);
    rising.SetLocalScale(1);
    // Reads level and curData, so it follows their assignment, and it must come before the
    // loading, whose bubbles read hintResult.
    if (isUsingHint) SetUpResultHint();
    co_await LoadFirstStep(token);
    FireBaseManager::LogEvent("Kitchen_Play_Time_" + FireBaseManager::GetLevel(level + 1));
}

Task<> KitchenController::LoadFirstStep(CancellationToken levelToken) {
    source.emplace();
    const CancellationToken token = source->Token();
    try {
        co_await WhenAll(SetUpDefaultObj(token), GetDataSpawnItem(token));
    } catch (const Cancelled&) {
    }
    // Cancelled is caught above so that this reset is reached, as the next loading waits for an
    // empty source. If the level itself has ended, the line below throws again, so the caller does
    // not carry on.
    source.reset();
    levelToken.ThrowIfCancelled();
}

Task<> KitchenController::LoadStep(CancellationToken levelToken) {
    // The bubbles open before the first step's loading has ended, which still waits for the level list to close, so a
    // quick pick can get here while it runs. One loading at a time: `source` must stay the running one's, or Clear
    // could not stop it and it would open bubbles in a kitchen already released.
    co_await WaitUntil([this] { return !source.has_value(); }, levelToken);
    source.emplace();
    const CancellationToken token = source->Token();
    try {
        co_await GetDataSpawnItem(token);
    } catch (const Cancelled&) {
    }
    source.reset();
    levelToken.ThrowIfCancelled();
}

Task<> KitchenController::SetUpDefaultObj(CancellationToken token) {
    if (curData->defaultItems.empty()) co_return;
    std::vector<Sprite> sprites;
    sprites.reserve(curData->defaultItems.size());
    for (const SpriteRef& item : curData->defaultItems) sprites.push_back(co_await AddressManager::LoadAssync(item));
    // The loads themselves take no token, so a cancellation is noticed only here, before anything
    // is put on the table.
    token.ThrowIfCancelled();
    kitchenGame->tableMan->SetUp(sprites);
    // Kept in handles until ClearLevel empties the list.
    handles.insert(handles.end(), sprites.begin(), sprites.end());
}

Task<> KitchenController::GetDataSpawnItem(CancellationToken token) {
    sprite.clear();
    const std::vector<StepOption>& options = curData->steps.at(curStep).option;
    if (options.empty()) co_return;
    // Loaded one after another, so sprite keeps the order of the options and SetUpBubble can pair
    // them by index.
    for (const StepOption& option : options) sprite.push_back(co_await AddressManager::LoadAssync(option.asset));
    token.ThrowIfCancelled();
    // The bubbles of the last step are reused, so they must have finished closing before they get
    // new pictures.
    co_await WaitUntil([this] { return !kitchenGame->AnyBubbleActive(); }, token);
    if (curStep > 0) co_await Delay(delayBubble, token);
    SetUpBubble(options);
    // The bubbles are out already, but the panel takes clicks only after the level list has
    // closed.
    co_await WaitUntil([] { return !SelectKitchenLevelPanel::Instance; }, token);
    if (KitchenPanel::Instance) KitchenPanel::Instance->SetCanClick(true);
}

// Offering the bubbles

void KitchenController::SetUpBubble(const std::vector<StepOption>& options) {
    PlayLRSound();
    // Options beyond the number of bubbles are not shown, and bubbles beyond the number of options
    // are not set up.
    const int shown = static_cast<int>(std::min(sprite.size(), kitchenGame->bubbles.size()));
    if (!isUsingHint) {
        for (int i = 0; i < shown; ++i)
            kitchenGame->bubbles[i]->SetUp(sprite[i], options[i].id, options[i].isAd, false, false);
    } else {
        // One entry per step, from HintPath. For -1 a random option's id is taken, so a bubble can
        // be hinted even where the choice does not matter to the target.
        int target = hintResult.at(curStep);
        if (target == -1) target = Random::Pick(options).id;
        for (int i = 0; i < shown; ++i) {
            kitchenGame->bubbles[i]->SetUp(sprite[i], options[i].id, options[i].isAd, true, options[i].id == target);
        }
    }
    kitchenGame->touchCtrl->EnableTouch();
    if (Prefs::GetInt(kTutorialShown) == 0) {
        Prefs::SetInt(kTutorialShown, 1);
        if (KitchenPanel::Instance) KitchenPanel::Instance->ShowTut();
    }
}

void KitchenController::PlayLRSound() {
    // The wait of an earlier step must not mark this one ready, so it is stopped before a new one
    // starts. The right sound follows the left by delayLR, the same time that SetLeftRight is
    // given.
    look.Stop();
    look = StartRoutine(WaitForLook());
    isReady = false;
    PlaySound(kitchenGame->leftSFX, 1);
    PlaySound(kitchenGame->rightSFX, 1, delayLR);
    if (IngameController::Instance) IngameController::Instance->SetLeftRight(delayLR);
}

Task<> KitchenController::WaitForLook() {
    co_await Delay(delayWaitAnim);
    isReady = true;
    // Ends a direction hint that is still being held from before.
    if (animSource) animSource->Cancel();
}

void KitchenController::Update() {
    // Time counts only once the look is over. After delaySetDir the hint is shown and isReady
    // drops, so it comes once per offer; the next PlayLRSound starts the wait again.
    if (!isUsingHint || !isReady) return;
    timeCount += Time::DeltaTime();
    if (timeCount < delaySetDir) return;
    timeCount = 0;
    isReady = false;
    ShowDirHint();
}

void KitchenController::ShowDirHint() {
    if (animSource) animSource->Cancel();
    animSource.emplace();
    if (IngameController::Instance) {
        // The task is started on IngameController but holds a token from here, so the next hint,
        // the next look or StopLevel can end it.
        IngameController::Instance->StartTask(IngameController::Instance->SetChooseHold(dir, animSource->Token()));
    }
}

// A pick

void KitchenController::OnSelectId(int id, const SpriteRenderer& main, ChooseType type) {
    // Takes the current level's token without restarting it, so choosing or clearing a level also
    // ends the pick's flow. Pick outlives this call and therefore holds a Ref.
    StartTask(Pick(id, Ref<SpriteRenderer>(const_cast<SpriteRenderer*>(&main)), type, levelSource.Token()));
}

Task<> KitchenController::Pick(int id, Ref<SpriteRenderer> main, ChooseType type, CancellationToken token) {
    MyDebug::Log(fmt::format("On choose{}...", id));
    PlaySound(kitchenGame->bubbleSFX, kBubbleVolume, kBubbleSoundDelay);
    result += std::to_string(id);
    kitchenGame->bubbleFX->Object().SetPosition(main->Object().Position());
    kitchenGame->bubbleFX->Play();
    // Hiding all the bubbles also blocks a second pick. The table copies the picture in the same
    // stretch, before any wait, while the picked bubble still shows it.
    for (const Ref<BubbleControll>& bubble : kitchenGame->bubbles) bubble->Hide();
    kitchenGame->tableMan->DoDuplicateItem(*main);
    ++curStep;
    if (KitchenPanel::Instance) KitchenPanel::Instance->OnSelected();
    // The step has been counted already: with three steps, the third pick makes curStep 3 and is
    // the last.
    const bool last = curStep >= std::ssize(curData->steps);
    if (IngameController::Instance) IngameController::Instance->SetChoose(type, last, Random::Range(0, kEmotions));
    GameController::PlayVibration(0);

    if (last) {
        MyDebug::Log("Done Level " + result);
        // Saved before the result is played, so leaving during the animation does not lose it. The
        // number is one above the index: level 0 is stored as 1.
        PrefInfo::SetKitchenLevel(level + 1);
        FireBaseManager::LogEvent("Kitchen_Completed_Time_" + FireBaseManager::GetLevel(level + 1));
        if (KitchenPanel::Instance) KitchenPanel::Instance->SetCanClick(false);
        co_await ShowResult(token);
        if (KitchenPanel::Instance) KitchenPanel::Instance->SetCanClick(true);
    } else {
        MyDebug::Log(fmt::format("Next Step {}", curStep));
        // Added only when another step follows, so picks 1, 0 and 2 end as "1,0,2" without a
        // trailing comma.
        result += ",";
        co_await LoadStep(token);
    }
}

// The result

Task<> KitchenController::ShowResult(CancellationToken token) {
    const Ref<KitchenGame> game = kitchenGame;
    PlaySound(Random::Pick(game->mergeSFX), kMergeVolume, kMergeDelay);
    game->tableMan->MoveToMiddle(kGatherDelay);

    const int assetID = FindResult(*curData, result);
    // FindResult gives 0 when nothing matches, so this holds only for a level without results,
    // where 0 >= 0.
    if (assetID >= std::ssize(curData->result)) co_return;
    // Recorded before the first wait, so the finding is kept even if the level is left while the
    // animation runs.
    const Finding finding = RecordResult(level, *curData, assetID);
    if (finding.completesLevel) completedLevel = level;

    // The picture loads during the pause.
    Sprite picture;
    // Goes on when both are done: the pause lasts at least 1 s, and longer if the picture takes
    // longer to load.
    co_await WhenAll(LoadInto(curData->result[assetID].sprite, picture), Delay(kLoadPause, token));
    handles.push_back(picture);
    game->resSprite->sprite = picture;

    game->tableMan->Combine(kCombineSeconds);
    if (MonsterSoundController::Instance) MonsterSoundController::Instance->PlayEvilSFX(kEvilDelay);
    co_await Delay(kMixPause, token);
    if (IngameController::Instance) IngameController::Instance->SetMix();
    if (MonsterSoundController::Instance) MonsterSoundController::Instance->PlayNormalWin();

    co_await Delay(kRevealPause, token);
    PlaySound(game->unlockSFX, 1);
    GameObject& shown = game->resSprite->Object();
    shown.SetActive(true);
    shown.Child(0).SetActive(true);
    GameObject& rising = *shown.Parent();
    Tweens::Move(rising, kRevealPlace, kRiseSeconds).SetEase(Ease::OutBack).SetDelay(kRiseDelay);

    co_await Delay(kFireworkPause, token);
    ChangeResLayerOrder(true);
    PlaySound(game->bonusSFX, 1);
    if (KitchenPanel::Instance && SoundManager::Instance) SoundManager::Instance->PlaySFX(SFX::clap, 1, kClapDelay);
    MasterControl::Instance->ShowInterstitialAd(nullptr, true, true);
    ++MasterControl::Instance->adsController->countGame;

    co_await Delay(delayShowResult, token);
    // Copied because the panel's callback may run later, when the member could belong to another
    // level.
    const int shownLevel = level;
    const int plusProgress = finding.isNew ? 1 : 0;
    PanelManager::GetPanel<NewResultPanel>([shownLevel, plusProgress, assetID](NewResultPanel& panel) {
        panel.SetUp(kResultCoins, shownLevel, plusProgress, assetID);
    });
    // The flight's target is read from the panel below, so its instance must exist first.
    co_await WaitUntil([] { return static_cast<bool>(NewResultPanel::Instance); }, token);

    const Vec2 target = PrefInfo::usingNewUX() || !KitchenPanel::Instance
                            ? NewResultPanel::Instance->GetProgressItemPos()
                            : KitchenPanel::Instance->GetLRBtn()->Position();
    Tweens::Move(rising, target, kFlySeconds).SetEase(Ease::InOutSine).SetDelay(kFlyDelay);
    const Ref<GameObject> glow = &shown.Child(0);
    // The progress preview starts only when the picture has shrunk away. Glow and panel are tested
    // again, as either may be gone by then.
    Tweens::Scale(rising, 0, kShrinkSeconds).SetEase(Ease::InBack).SetDelay(kShrinkDelay).OnComplete([glow] {
        if (glow) glow->SetActive(false);
        if (NewResultPanel::Instance) NewResultPanel::Instance->ShowProgressPreview();
    });
    if (KitchenPanel::Instance) KitchenPanel::Instance->Close();
}

void KitchenController::ChangeResLayerOrder(bool onTop) {
    SortingGroup& group = *kitchenGame->group;
    group.sortingLayer = onTop ? SortingLayer::FireWork : SortingLayer::Table;
    group.sortingOrder = onTop ? kOnTopOrder : kTableOrder;
}

// Hints and clearing

void KitchenController::ShowHint() {
    if (KitchenPanel::Instance) KitchenPanel::Instance->Deactive();
    // Replays the current level from its first step. Clearing leaves the level number as it was,
    // which this relies on.
    OnSelectLevel(level, true);
}

void KitchenController::Clear() {
    // Ends the level's flows first, so none of them goes on working with what StopLevel clears.
    levelSource.Restart();
    StopLevel();
}

void KitchenController::StopLevel() {
    look.Stop();
    if (source) source->Cancel();
    if (animSource) animSource->Cancel();
    ClearLevel();
    CloseAll();
}

void KitchenController::ClearLevel() {
    isUsingHint = false;
    // -1 stands for no level, as 0 is a valid index.
    completedLevel = -1;
    isReady = false;
    timeCount = 0;
    handles.clear();
    sprite.clear();
    if (kitchenGame) {
        kitchenGame->resSprite->sprite = {};
        kitchenGame->resSprite->Object().SetActive(false);
    }
}

void KitchenController::CloseAll() {
    if (!kitchenGame) return;
    for (const Ref<BubbleControll>& bubble : kitchenGame->bubbles) bubble->SetDisable();
    kitchenGame->touchCtrl->DisableTouch();
    kitchenGame->tableMan->CloseAll();
}

void KitchenController::HideTable() {
    ReleasKitchen();
}

void KitchenController::ReleasKitchen() {
    if (!kitchenGame) return;
    // Must run while kitchenGame is still set, since the clearing reaches the bubbles, the table
    // and the result through it.
    Clear();
    AddressManager::ReleasInstance(&kitchenGame->Object());
    // With the pointer empty, the next SetUp builds the scene anew.
    kitchenGame = nullptr;
}

}  // namespace slurpkin
