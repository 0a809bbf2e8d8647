/*
 * Runs the daily challenge from the login to the result. The login check resets the saved streak
 * and levels when the date calls for it, then a task chooses characters and turns the day's table
 * row into item handles over several frames. LoadAllSprite waits for that task before it fills the
 * pictures that the panels read. During play the used items are noted until OnCheckResult compares
 * them with the order, saves a win and starts a sequence that ends in the result panel. From there
 * OnNext, OnReplay and OnSkip lead into another level or back home.
 */
#include "daily/challenge/DailyChallengeManager.h"

#include <algorithm>
#include <numeric>

#include "core/data/DataManager.h"
#include "core/data/TypeItems.h"
#include "core/dialogs/MessagePanel.h"
#include "core/dialogs/NewSettingPanel.h"
#include "core/dialogs/PausePanel.h"
#include "core/kit/AddressManager.h"
#include "core/kit/Click.h"
#include "core/kit/MixArray.h"
#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/session/GameController.h"
#include "core/sound/SoundManager.h"
#include "daily/calendar/CelendarPanel.h"
#include "daily/challenge/DailyDays.h"
#include "daily/challenge/ResultChallengePanel.h"
#include "engine/assets/DataNode.h"
#include "engine/scene/Random.h"
#include "engine/scene/Schema.h"
#include "pet/home/Home.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "play/drink/IngameController.h"
#include "play/drink/MonsterSoundController.h"
#include "play/drink/NewGameUI.h"
#include "play/drink/OrderPanel.h"

namespace slurpkin {
namespace {

constexpr float kMusicStopSeconds = 1.2f;
constexpr float kClapVolume = 1;
constexpr float kClapTime = 0.5f;
/// The day progress of a day whose three levels are done.
constexpr int kDayDone = 4;
constexpr int kDoneDay = 1;
constexpr int kToppin = ToInt(TypeItems::toppin);
constexpr int kCharacter = ToInt(TypeItems::monster);
constexpr std::string_view kFirstLoginDateKey = "DailyFirstLoginDate";
constexpr std::string_view kLastLoginDateKey = "DailyLastLoginDate";

}  // namespace

SLURPKIN_COMPONENT(DailyChallengeManager);

void DailyChallengeManager::Describe(Schema<DailyChallengeManager>& schema) {
    schema.Field("timeWaitShowWin", &DailyChallengeManager::timeWaitShowWin);
    schema.Field("timeWaitShowLose", &DailyChallengeManager::timeWaitShowLose);
    schema.Field("timeActiveResultPanel", &DailyChallengeManager::timeActiveResultPanel);
    schema.Field("iconMonsters", &DailyChallengeManager::iconMonsters);
    schema.Field("dataTable", &DailyChallengeManager::dataTable);
}

// The first instance takes the slot and runs the login check; a later one returns without touching
// the save.
void DailyChallengeManager::Start() {
    if (Instance) return;
    Instance = this;
    CheckLoginDay();
}

void DailyChallengeManager::Check() const {
    // ChooseCharacters needs a different icon for each level, and RowOf divides by the number of
    // rows, so too few icons or an empty table must stop here.
    if (iconMonsters.size() < kLevels) throw DataError("the daily challenge needs three character icons or more");
    if (dataTable.empty()) throw DataError("the daily challenge needs a row of orders");
}

// A level other than 0 or 1 falls through to the third list, and that includes the initial
// currentLevel of -1.
const std::vector<ItemHandle>& DailyChallengeManager::GetCurrentLevelData(int level) const {
    if (level == 0) return levelData1;
    if (level == 1) return levelData2;
    return levelData3;
}

Sprite DailyChallengeManager::GetIconMonster(int level) const {
    if (level < 0 || level >= static_cast<int>(currentMonster.size())) return {};
    return currentMonster[level];
}

Sprite DailyChallengeManager::GetSprite(int type, const std::string& name) const {
    const auto loaded = atlas.find(type);
    if (loaded == atlas.end()) return {};
    return loaded->second.GetSprite(name);
}

void DailyChallengeManager::AddAtlas(int type) {
    // Several entries can share a type; the first one fetches the reference and the others find it
    // there.
    if (!atlasAssets.contains(type)) atlasAssets[type] = DataManager::Instance->GetAslast(type);
}

// The login days

void DailyChallengeManager::CheckLoginDay() {
    const DateTime today = Today();
    if (!PrefInfo::HasFirstLoginDaily()) {
        PrefInfo::SetFirstLoginDaily(today);
        PrefInfo::SetLastLoginDaily(today);
    }
    const DateTime last = PrefInfo::GetLastLoginDaily();
    // Both tests need the previous login, so the new date is saved only after them. From 31
    // January to 1 February the streak and the levels are cleared; from 3 to 4 February only the
    // levels are. On the very first run last is already today, and nothing is cleared.
    if (DailyDays::ClearsStreak(today, last)) ClearStreak();
    if (DailyDays::IsNewDay(today, last)) ClearChallengeDay();
    PrefInfo::SetLastLoginDaily(today);
    // Started last, because the task asks whether the icons are set, and ClearChallengeDay may
    // just have cleared them.
    StartTask(SetUpChallengeData());
}

void DailyChallengeManager::ClearStreak() {
    // The presents are counted with kLevels too, so a change to the number of levels also changes
    // how many presents are reset.
    for (int present = 0; present < kLevels; ++present) PrefInfo::SetClaimedDailyReward(present, false);
    PrefInfo::SetDoneStreak(0);
}

void DailyChallengeManager::ClearChallengeDay() {
    for (int level = 0; level < kLevels; ++level) {
        PrefInfo::SetDoneChallengeLevel(level, false);
        PrefInfo::ClearIconDaily(level);
    }
}

void DailyChallengeManager::ChooseCharacters() {
    // On the day of the first login every level gets character 0 and no draw is made. The saved
    // value is cut to its date before it is compared with today.
    if (Today() == PrefInfo::GetFirstLoginDaily().Date()) {
        for (int level = 0; level < kLevels; ++level) PrefInfo::SetIconDailyID(level, 0);
        return;
    }
    // Each character gets a random key; the three lowest keys ask.
    std::vector<int> ids(iconMonsters.size());
    std::iota(ids.begin(), ids.end(), 0);
    MixArray::SortByDrawnKeys(ids, [] { return Random::Value(); });
    // The ids are a shuffled list without repeats, so the levels get different characters.
    // Indexing up to kLevels relies on the minimum that Check demands.
    for (int level = 0; level < kLevels; ++level) PrefInfo::SetIconDailyID(level, ids[level]);
}

Task<> DailyChallengeManager::SetUpChallengeData() {
    // Stays up across the frame waits below, so that LoadAllSprite does not start from a
    // half-filled atlasAssets.
    initingData = true;
    if (PrefInfo::IsSetIconDaily()) {
        loginState = 2;
    } else {
        loginState = 1;
        ChooseCharacters();
    }
    // With 31 rows, day 1 gives 1 % 31 - 1 = 0, day 30 gives 29, and day 31 gives -1, which RowOf
    // raises to 0.
    currentData = dataTable[DailyDays::RowOf(Today().Day(), static_cast<int>(dataTable.size()))];
    const std::vector<DailyLevel>* orders[kLevels] = {&currentData.level1, &currentData.level2, &currentData.level3};
    std::vector<ItemHandle>* resolved[kLevels] = {&levelData1, &levelData2, &levelData3};
    for (int level = 0; level < kLevels; ++level) {
        resolved[level]->clear();
        for (const DailyLevel& entry : *orders[level]) {
            resolved[level]->push_back(DataManager::Instance->GetItem(entry.typeID(), entry.id));
            AddAtlas(entry.typeID());
            // One entry is resolved per frame, so an order list of nine entries in total takes
            // nine frames, and the level lists are incomplete until then.
            co_await NextFrame();
        }
    }
    if (!PrefInfo::usingDailyChallenge()) {
        Prefs::DeleteKey(kFirstLoginDateKey);
        Prefs::DeleteKey(kLastLoginDateKey);
    }
    initingData = false;
}

// The pictures

Task<> DailyChallengeManager::LoadAllSprite() {
    // Lowered before the first wait, so that nobody takes the earlier pictures for the new ones
    // while the loads run.
    loadedData = false;
    co_await WaitUntil([this] { return !initingData; });
    // Sprites handed out earlier are counted handles, so the order being played keeps its pictures.
    atlas.clear();
    currentMonster.assign(kLevels, Sprite{});
    for (int level = 0; level < kLevels; ++level) {
        const int id = PrefInfo::GetIconDailyID(level);
        // An id outside the icon list leaves the slot with an empty sprite, and GetIconMonster
        // then returns none for that level.
        if (id >= 0 && id < static_cast<int>(iconMonsters.size()))
            currentMonster[level] = co_await AddressManager::LoadAssync(iconMonsters[id]);
    }
    // The atlases load in a task of their own, so this one ends before they have come; loadedData
    // is the sign to wait for. The map is passed by value, which keeps the loop in LoadAtlases
    // apart from later AddAtlas calls.
    StartTask(LoadAtlases(atlasAssets));
}

Task<> DailyChallengeManager::LoadAtlases(std::map<int, AtlasRef> assets) {
    // Each call takes the next number and compares it again after its waits. If call 2 starts
    // while call 1 is still loading, call 1 finds 2 instead of 1, stores no more atlases and
    // leaves loadedData alone.
    const int generation = ++loadGeneration;
    std::vector<Task<>> loads;
    loads.reserve(assets.size());
    for (const auto& [type, reference] : assets) {
        // The values go in as parameters and not as captures: the lambda object is gone at the end
        // of this statement, while the coroutine's own copies of its parameters last until it
        // finishes.
        loads.push_back([](DailyChallengeManager* self, int type, AtlasRef reference, int generation) -> Task<> {
            SpriteAtlas loaded = co_await AddressManager::LoadAssync(reference);
            // An atlas that comes back empty is not stored, so GetSprite returns none for its
            // type. loadedData still turns true once all the loads have ended.
            if (loaded && generation == self->loadGeneration) self->atlas[type] = std::move(loaded);
        }(this, type, reference, generation));
    }
    co_await WhenAll(std::move(loads));
    if (generation == loadGeneration) loadedData = true;
}

void DailyChallengeManager::ReleasAtlas() {
    // Every ordinary level start comes here, mostly with nothing loaded.
    if (atlas.empty() && currentMonster.empty() && !loadedData) return;
    Log::Info("Releas atlas");
    // atlasAssets is kept, so a later LoadAllSprite can fetch the same atlases again.
    atlas.clear();
    currentMonster.clear();
    loadedData = false;
}

// A challenge level

void DailyChallengeManager::OnClickPlayLevel(int level, std::vector<Sprite> sprites) {
    // The level, the flag and the emptied notes are all in place before the game is set up and the
    // order is shown, so nothing of the previous drink counts in the new one.
    currentLevel = level;
    isChallenge = true;
    currentOrder = std::move(sprites);
    result.clear();
    usingItems.clear();
    toppinList.clear();
    if (CelendarPanel::Instance) CelendarPanel::Instance->Deactive();
    if (Home::Instance && Home::Instance->Object().ActiveInHierarchy()) Home::Instance->Deactive();
    if (NewGameUI::Instance) NewGameUI::Instance->Deactive();
    GameController::Instance->SetUpChallenge(0, GameMode::Mode0);
    PanelManager::Open<OrderPanel>(true);
}

void DailyChallengeManager::AddUsingItem(const ItemHandle& item) {
    if (!isChallenge || !item) return;
    const auto same = [&](const auto& entry) { return entry.second == item; };
    if (std::ranges::any_of(usingItems, same)) return;
    // Toppings pile up, while every other type keeps just its latest item: a second item of the
    // same type replaces the first. A topping added twice is stored twice, but the judgement asks
    // only whether it is there.
    if (item->type == kToppin) {
        toppinList.push_back(item);
    } else {
        usingItems[item->type] = item;
    }
}

void DailyChallengeManager::ClearToppin() {
    if (isChallenge) toppinList.clear();
}

// The character and each item give one hit, so a perfect drink scores one more than the order's
// size. With three items, the right character and two of them make 3 and win, three items with the
// wrong character also win, and two items with the wrong character lose.
bool DailyChallengeManager::OnCheckResult() {
    const std::vector<ItemHandle>& order = GetCurrentLevelData(currentLevel);
    // Sized to the order and filled by its index, so GetResultitem(i) answers for the order's item
    // i. It is filled on a loss as well, since the result panel marks hits and misses either way.
    result.assign(order.size(), false);
    int hits = PrefInfo::GetCurID(kCharacter) == PrefInfo::GetIconDailyID(currentLevel) ? 1 : 0;
    for (size_t i = 0; i < order.size(); ++i) {
        const bool used = std::ranges::find(toppinList, order[i]) != toppinList.end() ||
                          std::ranges::any_of(usingItems, [&](const auto& entry) { return entry.second == order[i]; });
        result[i] = used;
        if (used) ++hits;
    }
    // One of the character and the items may be missing.
    if (hits < static_cast<int>(order.size())) {
        StartTask(LoseSequence());
        return false;
    }
    // Saved before CheckFinishDaily, which reads this flag back along with the other levels'
    // flags.
    PrefInfo::SetDoneChallengeLevel(currentLevel, true);
    // On the win that completes the day, CheckFinishDaily replaces this count with kDayDone.
    PrefInfo::SetProgressDate(Today(), PrefInfo::GetProgressDate(Today()) + 1);
    CheckFinishDaily();
    StartTask(WinSequence());
    return true;
}

// Returns at the first level still open, with nothing written.
bool DailyChallengeManager::CheckFinishDaily() {
    for (int level = 0; level < kLevels; ++level) {
        if (!PrefInfo::IsDoneChallengeLevel(level)) return false;
    }
    PrefInfo::SetDoneStreak(PrefInfo::GetDoneStreak() + 1);
    // OnNext reads this mark to decide between home and another level.
    PrefInfo::SetDayInfo(Today(), kDoneDay);
    PrefInfo::SetProgressDate(Today(), kDayDone);
    return true;
}

Task<> DailyChallengeManager::WinSequence() {
    if (MonsterSoundController::Instance) MonsterSoundController::Instance->PlayWinClip();
    co_await Delay(timeWaitShowWin);
    // ShowResult only starts a task with a wait of its own. With the default times the panel opens
    // after 1 + 0.5 = 1.5 seconds and the music stops after 1 + 1.2 = 2.2, so it plays on a little
    // under the result.
    ShowResult(true);
    co_await Delay(kMusicStopSeconds);
    SoundManager::Instance->StopMusic();
}

Task<> DailyChallengeManager::LoseSequence() {
    if (MonsterSoundController::Instance) MonsterSoundController::Instance->PlayLoseClip();
    co_await Delay(timeWaitShowLose);
    ShowResult(false);
    co_await Delay(kMusicStopSeconds);
    SoundManager::Instance->StopMusic();
}

void DailyChallengeManager::ShowResult(bool isWin) {
    // The player may have opened settings or pause while the sequence waited, so both are closed
    // before the result comes.
    if (NewSettingPanel::Instance) NewSettingPanel::Instance->Close();
    if (PausePanel::Instance) PausePanel::Instance->Close();
    StartTask(DoShowResult(isWin));
}

Task<> DailyChallengeManager::DoShowResult(bool isWin) {
    co_await Delay(timeActiveResultPanel);
    SoundManager::Instance->PlaySFX(SFX::clap, kClapVolume, kClapTime);
    PanelManager::Open<ResultChallengePanel>(currentLevel, isWin);
    if (NewGameUI::Instance) NewGameUI::Instance->Deactive();
}

// The result's ways on

void DailyChallengeManager::OnNext() {
    if (PrefInfo::GetDayInfo(Today()) == kDoneDay) {
        ToHome();
        PanelManager::Open<MessagePanel>(std::string("You finish all today challenges!"), std::string("MESSAGE"));
        return;
    }
    toppinList.clear();
    usingItems.clear();
    // Searches onward from the current level and wraps round: after level 2 comes 0, and if that
    // is done, 1. Coming back to the current level ends the search, so it stops even when no other
    // level is open.
    int next = (currentLevel + 1) % kLevels;
    while (next != currentLevel && PrefInfo::IsDoneChallengeLevel(next)) next = (next + 1) % kLevels;
    std::vector<Sprite> sprites;
    for (const ItemHandle& item : GetCurrentLevelData(next)) sprites.push_back(GetSprite(item->type, item->iconName));
    OnClickPlayLevel(next, std::move(sprites));
}

void DailyChallengeManager::OnReplay() {
    // The parameter is taken by value, so currentOrder is copied first and the copy is then moved
    // back into it.
    OnClickPlayLevel(currentLevel, currentOrder);
}

// Marks the level done without judging the drink or adding to the day's progress. If it was the
// last one open, CheckFinishDaily completes the day and OnNext goes home.
void DailyChallengeManager::OnSkip() {
    PrefInfo::SetDoneChallengeLevel(currentLevel, true);
    CheckFinishDaily();
    OnNext();
}

void DailyChallengeManager::ToHome() {
    GameController::Instance->Close();
    if (IngameController::Instance) IngameController::Instance->Clear();
    PanelManager::Open<CelendarPanel>(false);
}

void DailyChallengeManager::ClearChallenge() {
    if (finishEvent) {
        // Moved out and emptied before it runs, so a callback that calls AddEvent registers for
        // the next time and is not wiped. The fields below are cleared afterwards, so callbacks
        // still see the challenge's state.
        const std::function<void()> run = std::move(finishEvent);
        finishEvent = nullptr;
        run();
    }
    isChallenge = false;
    usingItems.clear();
    result.clear();
    toppinList.clear();
    ReleasAtlas();
}

void DailyChallengeManager::AddEvent(std::function<void()> callback) {
    if (!finishEvent) {
        finishEvent = std::move(callback);
        return;
    }
    // Each addition wraps what was there, so A, B and C run in the order they were added.
    finishEvent = [first = std::move(finishEvent), second = std::move(callback)] {
        first();
        second();
    };
}

}  // namespace slurpkin
