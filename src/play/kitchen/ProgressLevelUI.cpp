/*
 * Shows a level's marks from the saved results, and ignores an id outside the list instead of
 * indexing with it.
 */
#include "play/kitchen/ProgressLevelUI.h"

#include "core/saved/PrefInfo.h"
#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(ProgressLevelUI);

void ProgressLevelUI::Describe(Schema<ProgressLevelUI>& schema) {
    schema.Field("items", &ProgressLevelUI::items);
    schema.Field("iconPosition", &ProgressLevelUI::iconPosition);
    schema.Field("iconScale", &ProgressLevelUI::iconScale);
}

void ProgressLevelUI::SetUp(int level, int assetID, bool isUnlocked, bool isIcon) {
    for (int res = 0; res < Count(); ++res) {
        // Results other than assetID go by the save. For assetID the save is not asked, as it
        // already counts a new find: with assetID 2 and isUnlocked true, mark 2 stays off until
        // ShowProgress(2).
        const bool shown = res == assetID ? !isUnlocked : PrefInfo::GetResultLevel(level, res) == 1;
        items[res]->SetActive(shown);
    }
    if (isIcon) {
        Object().SetLocalPosition(iconPosition);
        Object().SetLocalScale(iconScale);
    }
}

void ProgressLevelUI::ShowProgress(int id) {
    if (id >= 0 && id < Count()) items[id]->SetActive(true);
}

Vec2 ProgressLevelUI::GetProgressPos(int id) const {
    return id >= 0 && id < Count() ? items[id]->Position() : Vec2{0};
}

void ProgressLevelUI::Hide() {
    Object().SetActive(false);
}

}  // namespace slurpkin
