#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/data/DataItems.h"
#include "daily/challenge/DailyLevel.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRef.h"

namespace slurpkin {

/// The daily challenge: three drink orders a day, each for a character and a list of items. It keeps the login days
/// that the calendar shows, chooses the day's orders from its table, loads their pictures, starts a challenge as a
/// drink level of its own, notes what goes into the drink, judges it at Done and plays the win or the loss.
class DailyChallengeManager final : public Component {
public:
    static inline Ref<DailyChallengeManager> Instance;
    static void Describe(Schema<DailyChallengeManager>& schema);

    /// Challenge levels a day.
    static constexpr int kLevels = 3;

    void Start() override;
    void Check() const override;
    void Init() { CheckLoginDay(); }

    const DailyData& GetDailyData(int day) const { return dataTable.at(day); }
    const std::vector<ItemHandle>& GetCurrentLevelData(int level) const;
    /// None before the icons have loaded, and for no level.
    Sprite GetIconMonster(int level) const;
    Sprite GetCurrentIconMonsterLevel() const { return GetIconMonster(currentLevel); }
    const SpriteRef& GetAssetMonster(int id) const { return iconMonsters.at(id); }
    /// None when no atlas of that type is loaded.
    Sprite GetSprite(int type, const std::string& name) const;
    void AddAtlas(int type);
    const std::map<int, AtlasRef>& GetAtlasAsset() const { return atlasAssets; }

    /// Loads today's character icons and the atlases of the orders. `loadedData` turns true once all have come.
    Task<> LoadAllSprite();

    void OnClickPlayLevel(int level, std::vector<Sprite> sprites);
    const std::vector<Sprite>& GetCurrentSpriteOrder() const { return currentOrder; }
    bool IsChallenge() const { return isChallenge; }
    void SetisChallenge(bool state) { isChallenge = state; }

    /// An item went into the drink.
    void AddUsingItem(const ItemHandle& item);
    /// A new cup starts a new drink.
    void ClearToppin();
    /// Judges the drink: the character and each item count, and one of them may be missing.
    bool OnCheckResult();
    bool GetResultitem(int itemIndex) const { return result.at(itemIndex); }
    /// When all three levels are done: the streak grows and today is marked done.
    bool CheckFinishDaily();

    void ShowResult(bool isWin);
    void OnNext();
    void OnReplay();
    void OnSkip();
    void ToHome();
    void ClearChallenge();
    void AddEvent(std::function<void()> callback);
    void ReleasAtlas();

    bool loadedData = false;
    bool isChallenge = false;
    int currentLevel = -1;
    /// 1 when today's characters were chosen by this run, 2 when an earlier start today chose them.
    int loginState = 0;

private:
    void CheckLoginDay();
    /// A new month: the streak and its three presents start over.
    void ClearStreak();
    /// A new day: the three levels are to play again, for characters still to be chosen.
    void ClearChallengeDay();
    Task<> SetUpChallengeData();
    Task<> LoadAtlases(std::map<int, AtlasRef> assets);
    Task<> WinSequence();
    Task<> LoseSequence();
    Task<> DoShowResult(bool isWin);
    void ChooseCharacters();

    float timeWaitShowWin = 1;
    float timeWaitShowLose = 1;
    float timeActiveResultPanel = 0.5f;
    std::vector<SpriteRef> iconMonsters;
    std::vector<DailyData> dataTable;

    DailyData currentData;
    std::vector<ItemHandle> levelData1;
    std::vector<ItemHandle> levelData2;
    std::vector<ItemHandle> levelData3;
    std::vector<Sprite> currentOrder;
    std::vector<Sprite> currentMonster;
    std::map<int, AtlasRef> atlasAssets;
    std::map<int, SpriteAtlas> atlas;
    std::map<int, ItemHandle> usingItems;
    std::vector<ItemHandle> toppinList;
    std::vector<bool> result;
    std::function<void()> finishEvent;
    bool initingData = false;
    /// Counts the loads of the latest `LoadAllSprite`, so that an earlier one never marks the data loaded.
    int loadGeneration = 0;
};

}  // namespace slurpkin
