/*
 * Reads and checks kitchen levels, turns a run of picks into the key of a result, and records what
 * was won. The check builds the possible reduced paths and compares them with the paths that the
 * results list, so a full run of valid picks leads to a listed key. The unlock methods work on
 * `prize`, which is not read from the table: it has to be filled from `prizeKeys` first, in the
 * same order.
 */
#include "core/data/LevelLeftRight.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "core/saved/PrefInfo.h"
#include "engine/scene/Schema.h"

namespace slurpkin {

void StepOption::Describe(Schema<StepOption>& schema) {
    schema.Field("isAd", &StepOption::isAd);
    schema.Required("id", &StepOption::id);
    schema.Field("asset", &StepOption::asset);
}

void StepSprite::Describe(Schema<StepSprite>& schema) {
    schema.Field("isImportant", &StepSprite::isImportant);
    schema.Required("option", &StepSprite::option);
}

void ResultData::Describe(Schema<ResultData>& schema) {
    schema.Field("sprite", &ResultData::sprite);
    schema.Required("ids", &ResultData::ids);
}

void ItemKey::Describe(Schema<ItemKey>& schema) {
    schema.Required("type", &ItemKey::type);
    schema.Required("id", &ItemKey::id);
}

void LevelLeftRight::Describe(Schema<LevelLeftRight>& schema) {
    schema.Field("hasAssetUI", &LevelLeftRight::hasAssetUI);
    schema.Optional("progressLevelUI", &LevelLeftRight::progressLevelUI);
    schema.Field("normalIcon", &LevelLeftRight::normalIcon);
    schema.Field("lockIcon", &LevelLeftRight::lockIcon);
    schema.Field("defaultItems", &LevelLeftRight::defaultItems);
    schema.Required("steps", &LevelLeftRight::steps);
    schema.Required("result", &LevelLeftRight::result);
    schema.Field("prizeID", &LevelLeftRight::prizeID);
    schema.Field("prizeName", &LevelLeftRight::prizeName);
    schema.Required("prize", &LevelLeftRight::prizeKeys);
}

void LevelLeftRight::Check(const DataNode& node) const {
    if (steps.empty() || result.empty()) node.Fail("a level needs steps and results");
    // `UnlockResult` uses the number of a result as the index of its prize, so the two lists must
    // have the same length.
    if (prizeKeys.size() != result.size()) node.Fail("a level needs one prize for each result");
    if (hasAssetUI && !progressLevelUI) node.Fail("hasAssetUI needs a progressLevelUI");
    // Every step counts here, important or not: 2 starting items and 4 steps make 6 and pass, a
    // fifth step fails.
    if (std::ssize(defaultItems) + std::ssize(steps) > kMaxTableItems) {
        node.Fail(fmt::format("a level lays at most {} pictures on the table: its items and one for each step",
                              kMaxTableItems));
    }
    for (const StepSprite& step : steps) {
        if (step.option.empty() || std::ssize(step.option) > kMaxOptions)
            node.Fail("a step offers one to three options");
    }
    CheckPaths(node);
}

// Starts from one empty path and extends it by each option of each important step. Options 0 and
// 1, then 0 and 2, give "0,0", "0,2", "1,0" and "1,2". A level without important steps keeps the
// single path "".
std::vector<std::string> LevelLeftRight::AllPaths() const {
    std::vector<std::string> keys{""};
    for (const StepSprite& step : steps) {
        if (!step.isImportant) continue;
        std::vector<std::string> longer;
        for (const std::string& key : keys) {
            for (const StepOption& option : step.option)
                longer.push_back(key + (key.empty() ? "" : ",") + std::to_string(option.id));
        }
        keys = std::move(longer);
    }
    return keys;
}

// A path belongs to the first result that lists it. If result 0 lists "0" and "1" and result 1
// lists only "1", nothing is left for result 1.
void LevelLeftRight::CheckPaths(const DataNode& node) const {
    const std::vector<std::string> paths = AllPaths();
    std::set<std::string> claimed;
    for (int r = 0; r < std::ssize(result); ++r) {
        bool reachable = false;
        for (const std::string& key : result[r].ids) {
            if (std::ranges::find(paths, key) == paths.end())
                node.Fail(fmt::format("result {} lists '{}', which no picks make", r, key));
            // The insertion stands on the left of `||` so that it runs for every key, even once
            // the result is known to be reachable.
            reachable = claimed.insert(key).second || reachable;
        }
        if (!reachable) node.Fail(fmt::format("result {} cannot be reached: earlier results take all its paths", r));
    }
    for (const std::string& path : paths) {
        if (!claimed.contains(path)) node.Fail(fmt::format("the picks '{}' lead to no result", path));
    }
}

// With the first and third of three steps important, "1,0,2" becomes "1,2". The keys must be
// written as `AllPaths` writes them, or they match no result.
std::string LevelLeftRight::GetResult(std::string_view path) const {
    std::string reduced;
    for (const StepSprite& step : steps) {
        if (path.empty()) break;
        const std::string_view pick = path.substr(0, path.find(','));
        // Drops the pick and its comma. The last pick has no comma, so the minimum keeps the count
        // within the text.
        path.remove_prefix(std::min(path.size(), pick.size() + 1));
        if (step.isImportant) reduced.append(reduced.empty() ? "" : ",").append(pick);
    }
    return reduced;
}

void LevelLeftRight::UnlockResult(int level, int res) const {
    const DataItems& item = *prize.at(res);
    PrefInfo::SetisUnlockedItem(item.type, item.id);
    // A result found before ends here, so finding it again does not raise the progress past the
    // number of results.
    if (PrefInfo::GetResultLevel(level, res) == 1) return;
    PrefInfo::SetResultLevel(level, res);
    PrefInfo::SetProgressLevel(level, PrefInfo::GetProgressLevel(level) + 1);
}

void LevelLeftRight::UnlockPize() const {
    for (const ItemHandle& item : prize) PrefInfo::SetisUnlockedItem(item->type, item->id);
}

// The icon is written into the item itself, not into the level. If two levels share a prize, the
// later call decides.
void LevelLeftRight::SetUpLockSprite() const {
    for (const ItemHandle& item : prize) item->lockIcon = lockIcon;
}

}  // namespace slurpkin
