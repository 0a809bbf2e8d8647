/*
 * Fills one entry of the level list from the level's data and the saved progress. SetUp writes the
 * texts and tags at once, then waits for the icon and perhaps the marks, and turns the object on
 * last. A tap goes to the open level panel with the slot's level, and OnDisable gives the loaded
 * pieces back.
 */
#include "play/kitchen/Slot.h"

#include "core/data/DataManager.h"
#include "core/kit/AddressManager.h"
#include "core/saved/PrefInfo.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/kitchen/ProgressLevelUI.h"
#include "play/kitchen/SelectKitchenLevelPanel.h"

namespace slurpkin {

SLURPKIN_COMPONENT(Slot);

void Slot::Describe(Schema<Slot>& schema) {
    schema.Field("levelText", &Slot::levelText);
    schema.Field("progressText", &Slot::progressText);
    schema.Field("fillBar", &Slot::fillBar);
    schema.Field("icon", &Slot::icon);
    schema.Field("doneTag", &Slot::doneTag);
    schema.Field("progressTag", &Slot::progressTag);
    schema.Action("OnClick", &Slot::OnClick);
}

Task<> Slot::SetUp(int newLevel, CancellationToken token) {
    level = newLevel;
    const LevelLeftRight& data = *DataManager::Instance->GetLevel(level);
    levelText->SetText(level + 1);
    const bool done = PrefInfo::isDoneLevel(level);
    doneTag->SetActive(done);
    progressTag->SetActive(!done);
    // A slot that is filled again may still hold the marks of its last filling.
    AddressManager::ReleasInstance(marks);
    marks = nullptr;
    if (!done) {
        const int found = PrefInfo::GetProgressLevel(level);
        const float total = data.GetTotalProgress();
        // A level with a total of 0 shows an empty bar instead of dividing by zero; 3 of 12 fills
        // 0.25 and reads "3/12".
        fillBar->fillAmount = total > 0 ? static_cast<float>(found) / total : 0;
        progressText->SetText(std::to_string(found) + "/" + std::to_string(static_cast<int>(total)));
        iconSprite = co_await AddressManager::LoadAssync(data.lockIcon);
        // A cancelled filling ends here by exception, before its icon reaches the image or the
        // slot is shown.
        token.ThrowIfCancelled();
        if (PrefInfo::usingNewUX() && found != 0 && data.hasAssetUI) {
            marks = co_await AddressManager::InstantiateAsync(data.progressLevelUI, &icon->Object());
            token.ThrowIfCancelled();
            if (auto* ui = marks->Get<ProgressLevelUI>()) ui->SetUp(level, -1, false, true);
        }
    } else {
        iconSprite = co_await AddressManager::LoadAssync(data.normalIcon);
        token.ThrowIfCancelled();
    }
    icon->sprite = iconSprite;
    icon->color = kWhite;
    Show();
}

void Slot::Show() {
    Object().SetActive(true);
}

void Slot::Hide() {
    Object().SetActive(false);
}

void Slot::OnClick() {
    if (SelectKitchenLevelPanel::Instance) SelectKitchenLevelPanel::Instance->OnClickSlot(level);
}

void Slot::OnDisable() {
    AddressManager::Releas(iconSprite);
    // The image lets go of the sprite too, so it doesn't go on drawing one that has been released.
    if (icon) icon->sprite = {};
    AddressManager::ReleasInstance(marks);
    marks = nullptr;
}

}  // namespace slurpkin
