#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/DataItems.h"
#include "core/data/TypeItems.h"

namespace slurpkin {

/// One bubble of a kitchen step.
struct StepOption {
    static void Describe(Schema<StepOption>& schema);

    bool isAd = false;
    int id = 0;
    SpriteRef asset;
};

/// One choice of a kitchen level.
struct StepSprite {
    static void Describe(Schema<StepSprite>& schema);

    /// Whether the choice bears on the result.
    bool isImportant = false;
    std::vector<StepOption> option;
};

/// One dish that a kitchen level can end in.
struct ResultData {
    static void Describe(Schema<ResultData>& schema);

    SpriteRef sprite;
    /// The choice paths that lead to it: the ids picked at the important steps, joined by ",".
    std::vector<std::string> ids;
};

/// How a table names a drink item: `{type: cup, id: 7}`.
struct ItemKey {
    static void Describe(Schema<ItemKey>& schema);

    TypeItems type = TypeItems::cup;
    int id = 0;
};

/// A kitchen level: its choices, the results that they lead to, and a prize for each result.
struct LevelLeftRight {
    /// The table's pictures: the items a level starts with, and one for each step.
    static constexpr int kMaxTableItems = 6;
    /// The bubbles of a step.
    static constexpr int kMaxOptions = 3;

    static void Describe(Schema<LevelLeftRight>& schema);
    /// Besides the fields: every path of picks leads to a result, and every result can be reached.
    void Check(const DataNode& node) const;
    /// Every reduced path that the level's picks can make, in step order.
    std::vector<std::string> AllPaths() const;

    /// Reduces a path of all picks ("1,0,2") to those of the important steps.
    std::string GetResult(std::string_view path) const;
    float GetTotalProgress() const { return static_cast<float>(result.size()); }
    /// Gives a result's prize and marks the result found. Only a new result adds to the level's progress.
    void UnlockResult(int level, int res) const;
    void UnlockPize() const;
    void SetUpLockSprite() const;

    bool hasAssetUI = false;
    TemplateRef progressLevelUI;
    SpriteRef normalIcon;
    SpriteRef lockIcon;
    /// Laid on the table when the level starts.
    std::vector<SpriteRef> defaultItems;
    std::vector<StepSprite> steps;
    std::vector<ResultData> result;
    /// The item type that the prize pop-up names.
    int prizeID = 0;
    std::string prizeName;
    /// `prize[r]` belongs to `result[r]`. The `DataManager` looks them up by their keys.
    std::vector<ItemHandle> prize;
    std::vector<ItemKey> prizeKeys;

private:
    void CheckPaths(const DataNode& node) const;
};

}  // namespace slurpkin
