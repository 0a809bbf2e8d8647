/*
 * Fills one row for a challenge level. SetUp writes the number and the done state, hides the row
 * and starts a task that sets the character, shows the row and adds the order's pictures frame by
 * frame. A click gathers those pictures and hands them to the open panel, which starts the level.
 */
#include "daily/challenge/DailyLevelController.h"

#include "core/saved/PrefInfo.h"
#include "daily/challenge/DailyChallengeManager.h"
#include "daily/challenge/DailyChallengePanel.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace slurpkin {

SLURPKIN_COMPONENT(DailyLevelController);

void DailyLevelController::Describe(Schema<DailyLevelController>& schema) {
    schema.Field("text", &DailyLevelController::text);
    schema.Field("doneObj", &DailyLevelController::doneObj);
    schema.Field("playBtn", &DailyLevelController::playBtn);
    schema.Field("icon", &DailyLevelController::icon);
    schema.Field("images", &DailyLevelController::images);
    schema.Action("OnClickLevel", &DailyLevelController::OnClickLevel);
}

void DailyLevelController::SetUp(int shown) {
    level = shown;
    // Levels count from 0 in the save and from 1 on screen, so level 0 reads "Level 1".
    text->SetText("Level " + std::to_string(level + 1));
    const bool done = PrefInfo::IsDoneChallengeLevel(level);
    doneObj->SetActive(done);
    playBtn->SetActive(!done);
    Object().SetAsLastSibling();
    Object().SetActive(false);
    SetSprite();
}

void DailyLevelController::SetSprite() {
    // The running task is stopped before a new source replaces the old one; otherwise two tasks
    // could write different levels' pictures into the same images.
    source.Cancel();
    source = CancellationSource();
    StartTask(SetSprite(source.Token()));
}

Task<> DailyLevelController::SetSprite(CancellationToken token) {
    DailyChallengeManager& manager = *DailyChallengeManager::Instance;
    icon->sprite = manager.GetIconMonster(level);
    Object().SetActive(true);
    const std::vector<ItemHandle>& order = manager.GetCurrentLevelData(level);
    for (size_t i = 0; i < images.size(); ++i) {
        Image& image = *images[i];
        if (i < order.size()) {
            image.sprite = manager.GetSprite(order[i]->type, order[i]->iconName);
            image.Object().SetActive(true);
        } else {
            image.Object().SetActive(false);
        }
        co_await NextFrame(token);
    }
}

void DailyLevelController::OnClickLevel() {
    if (!DailyChallengePanel::Instance) return;
    const size_t count = DailyChallengeManager::Instance->GetCurrentLevelData(level).size();
    std::vector<Sprite> sprites;
    // Stops at the shorter of the two lists, so the hidden images beyond the order add no sprites.
    for (size_t i = 0; i < count && i < images.size(); ++i) sprites.push_back(images[i]->sprite);
    DailyChallengePanel::Instance->OnClickPlay(level, std::move(sprites));
}

}  // namespace slurpkin
