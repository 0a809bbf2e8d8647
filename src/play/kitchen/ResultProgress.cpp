/*
 * Plays a level's progress after a finish, from the count before it to the count now in the save.
 * SetUp reads the save, shows the old count and starts loading the icon with its marks.
 * ShowProgressItem, called later, reveals the new mark and fills the bar. When the bar is full,
 * the flow either opens the prize popup and closes the result panel, or settles into place and
 * lets that panel show its content. Hide gives back the icon and marks that were loaded.
 */
#include "play/kitchen/ResultProgress.h"

#include "core/data/DataManager.h"
#include "core/kit/AddressManager.h"
#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/services/FireBaseManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/kitchen/KitchenController.h"
#include "play/kitchen/ProgressLevelUI.h"
#include "play/kitchen/UnlockItemPanel.h"
#include "play/result/NewResultPanel.h"

namespace slurpkin {
namespace {

// It starts large and high over the panel's hidden content.
constexpr float kStartScale = 1.5f;
constexpr Vec2 kStartPlace{0, 200};
constexpr float kFillSeconds = 0.6f;
constexpr float kSettleSeconds = 0.4f;
constexpr float kSettleDelay = 0.4f;

// The casts drop the decimals of the float counts, so 2 and 5 read "2/5".
std::string Fraction(float found, float total) {
    return std::to_string(static_cast<int>(found)) + "/" + std::to_string(static_cast<int>(total));
}

std::string KitchenLevelNumber() {
    const int level = KitchenController::Instance ? KitchenController::Instance->CurrentLevel() : 0;
    return FireBaseManager::GetLevel(level + 1);
}

}  // namespace

SLURPKIN_COMPONENT(ResultProgress);

void ResultProgress::Describe(Schema<ResultProgress>& schema) {
    schema.Field("icon", &ResultProgress::icon);
    schema.Field("fillBar", &ResultProgress::fillBar);
    schema.Field("levelText", &ResultProgress::levelText);
    schema.Field("percentText", &ResultProgress::percentText);
    schema.Field("anim", &ResultProgress::anim);
    schema.Field("waitShowProgress", &ResultProgress::waitShowProgress);
    schema.Field("h", &ResultProgress::h);
}

void ResultProgress::SetUp(int newLevel, int plusProgress, int result) {
    level = newLevel;
    assetID = result;
    // A finish that adds to the count is a new find, so its mark is held back at first.
    isUnlocked = plusProgress > 0;
    Object().SetLocalScale(kStartScale);
    Object().SetLocalPosition(kStartPlace);
    data = DataManager::Instance->GetLevel(level);
    icon->Object().SetActive(false);
    levelText->SetText(level + 1);
    SetProgress(plusProgress);
    Object().SetActive(true);
}

void ResultProgress::SetProgress(int plusProgress) {
    // Without level data the icon stays hidden and the count and bar keep what they had.
    if (data == nullptr) return;
    const bool isDone = PrefInfo::isDoneLevel(level);
    total = data->GetTotalProgress();
    nextProgress = static_cast<float>(PrefInfo::GetProgressLevel(level));
    // The save already includes this finish, so the old count is worked out backwards: 3 of 5
    // saved with plusProgress 1 shows "2/5" and a bar at 0.4, which later fills to 0.6.
    const float found = nextProgress - static_cast<float>(plusProgress);
    nextFill = total > 0 ? nextProgress / total : 1;
    // The kitchen saved the result, the count and, when they completed the level, the done flag and the prizes in
    // one frame; the prize is shown for the finish that completed it.
    showUnlock = KitchenController::Instance && KitchenController::Instance->CompletedLevel() == level;
    // A level completed by this very finish still gets the lock icon here; its normal icon is
    // first seen in the popup. Only a level done earlier starts with the normal one.
    StartTask(SetIcon(isUnlocked, isDone && !showUnlock));
    percentText->SetText(Fraction(found, total));
    fillBar->fillAmount = total > 0 ? found / total : 1;
    if (plusProgress > 0) {
        FireBaseManager::LogEvent("Kitchen_Progress_" + KitchenLevelNumber() + "_" +
                                  std::to_string(static_cast<int>(nextProgress)));
    }
}

Task<> ResultProgress::SetIcon(bool unlocked, bool wasDone) {
    // Kept in a field so that Hide can release it.
    iconSprite = co_await AddressManager::LoadAssync(wasDone ? data->normalIcon : data->lockIcon);
    icon->sprite = iconSprite;
    icon->Object().SetActive(true);
    // A level done earlier, with nothing new found, shows its plain icon without marks.
    if (PrefInfo::usingNewUX() && (!wasDone || unlocked) && data->hasAssetUI) {
        marks = co_await AddressManager::InstantiateAsync(data->progressLevelUI, &icon->Object());
        proData = marks->Get<ProgressLevelUI>();
        if (proData) proData->SetUp(level, assetID, unlocked, false);
    }
}

void ResultProgress::ShowProgressItem() {
    // The marks may be absent, because the level has none or they are still loading; the bar fills
    // all the same.
    if (proData) proData->ShowProgress(assetID);
    Tweens::Value(fillBar->Object(), fillBar->fillAmount, nextFill, kFillSeconds, [bar = fillBar](float amount) {
        if (bar) bar->fillAmount = amount;
    }).OnComplete([self = Ref(this)] {
        if (self) self->OnBarFull();
    });
}

void ResultProgress::OnBarFull() {
    percentText->SetText(Fraction(nextProgress, total));
    // The popup takes over from here, so the settling and ShowContent below are skipped.
    if (showUnlock) {
        StartTask(ShowUnlockPopUp());
        return;
    }
    // Both tweens share delay and length, so the shrinking from 1.5 to 1 and the move end together
    // after 0.8 seconds, and the content appears only then.
    Tweens::Scale(Object(), 1, kSettleSeconds).SetDelay(kSettleDelay);
    Tweens::MoveLocal(Object(), {0, h}, kSettleSeconds).SetDelay(kSettleDelay).OnComplete([] {
        if (NewResultPanel::Instance) NewResultPanel::Instance->ShowContent();
    });
}

Task<> ResultProgress::ShowUnlockPopUp() {
    // The prizes were unlocked with the done flag; this only shows them.
    Sprite prize = co_await AddressManager::LoadAssync(data->normalIcon);
    // The wait starts after the picture has loaded, so the popup never opens without it.
    co_await Delay(waitShowProgress);
    // Copied to locals so that the callback does not need this object when the popup is ready.
    const int type = data->prizeID;
    const std::string name = data->prizeName;
    PanelManager::GetPanel<UnlockItemPanel>(
        [prize, type, name](UnlockItemPanel& panel) { panel.SetUp(prize, type, name, false, 0); });
    if (NewResultPanel::Instance) NewResultPanel::Instance->Deactive();
    FireBaseManager::LogEvent("Kitchen_Unlock_" + KitchenLevelNumber());
}

Vec2 ResultProgress::GetProgressItemPos() const {
    // The origin stands for no mark, the same answer ProgressLevelUI gives for an unknown id.
    return proData ? proData->GetProgressPos(assetID) : Vec2{0};
}

void ResultProgress::Hide() {
    AddressManager::Releas(iconSprite);
    icon->sprite = {};
    AddressManager::ReleasInstance(marks);
    // proData sits on the released marks, so both are cleared together; later calls then find no
    // marks and skip them.
    marks = nullptr;
    proData = nullptr;
    Object().SetActive(false);
}

void ResultProgress::Close() {
    // Only starts the closing animation; releasing the pictures is left to Hide.
    anim->SetTrigger("Close");
}

}  // namespace slurpkin
