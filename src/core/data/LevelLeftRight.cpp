#include "core/data/LevelLeftRight.h"

#include <algorithm>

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
    if (prizeKeys.size() != result.size()) node.Fail("a level needs one prize for each result");
    if (hasAssetUI && !progressLevelUI) node.Fail("hasAssetUI needs a progressLevelUI");
}

std::string LevelLeftRight::GetResult(std::string_view path) const {
    std::string reduced;
    for (const StepSprite& step : steps) {
        if (path.empty()) break;
        const std::string_view pick = path.substr(0, path.find(','));
        path.remove_prefix(std::min(path.size(), pick.size() + 1));
        if (step.isImportant) reduced.append(reduced.empty() ? "" : ",").append(pick);
    }
    return reduced;
}

void LevelLeftRight::UnlockResult(int level, int res) const {
    const DataItems& item = *prize.at(res);
    PrefInfo::SetisUnlockedItem(item.type, item.id);
    if (PrefInfo::GetResultLevel(level, res) == 1) return;
    PrefInfo::SetResultLevel(level, res);
    PrefInfo::SetProgressLevel(level, PrefInfo::GetProgressLevel(level) + 1);
}

void LevelLeftRight::UnlockPize() const {
    for (const ItemHandle& item : prize) PrefInfo::SetisUnlockedItem(item->type, item->id);
}

void LevelLeftRight::SetUpLockSprite() const {
    for (const ItemHandle& item : prize) item->lockIcon = lockIcon;
}

}  // namespace slurpkin
