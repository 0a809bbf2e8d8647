/*
 * Fills the storage grid with one pooled button per unit in stock, shows the detail of the
 * selected unit and sells it through Pantry. A tab change animates the tab row and refills the
 * grid side by side, and the fill selects the first button it places. The selection is the button
 * that is the frame's parent, so the frame has to move before ShowDes reads it. A sale takes the
 * stock at once, while its gems arrive through the reward effect. The click handlers share
 * canClick, which a finished tab switch or a closed upgrade panel turns back on.
 */
#include "pet/shops/InventoryPanel.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/data/DataManager.h"
#include "core/kit/Click.h"
#include "core/kit/NarrowScreen.h"
#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/services/FireBaseManager.h"
#include "core/services/GrantAfterVideo.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/CoinManager.h"
#include "core/wallet/RewardEffect.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pet/home/Home.h"
#include "pet/shops/Pantry.h"
#include "pet/shops/ShopKit.h"
#include "pet/shops/ShopPanel.h"
#include "pet/shops/TabRow.h"
#include "pet/shops/UpgradePanel.h"

namespace slurpkin {
namespace {

constexpr float kNarrowScale = 0.8f;
// The same number of icons for a sale of any size; the gems paid are worked out apart from it.
constexpr int kSaleIcons = 10;
/// The fly's target and sprite: the gem counter.
constexpr int kGemCounter = 2;

// Any kind other than drink counts as food here, whereas Pantry::Catalogue treats any kind other
// than food as drink. The two agree only for kFood and kDrink.
std::string KindName(int kind) {
    return kind == Pantry::kDrink ? "Drink_" : "Food_";
}

}  // namespace

SLURPKIN_COMPONENT(InventoryPanel);
SLURPKIN_COMPONENT(InvetoryBtn);

void InventoryPanel::Describe(Schema<InventoryPanel>& schema) {
    schema.Base<Panel>();
    schema.Field("content", &InventoryPanel::content);
    schema.Field("listParent", &InventoryPanel::listParent);
    schema.Field("itemAsset", &InventoryPanel::itemAsset);
    schema.Field("selectFrame", &InventoryPanel::selectFrame);
    schema.Field("emptyPanel", &InventoryPanel::emptyPanel);
    schema.Field("previewImg", &InventoryPanel::previewImg);
    schema.Field("descriptionText", &InventoryPanel::descriptionText);
    schema.Field("priceText", &InventoryPanel::priceText);
    schema.Field("limitStorage", &InventoryPanel::limitStorage);
    schema.Field("tabs", &InventoryPanel::tabs);
    schema.Field("sell1", &InventoryPanel::sell1);
    schema.Field("sell2", &InventoryPanel::sell2);
    // The one reference that may be absent, which is why ShowNative and HideNative test it before
    // use.
    schema.Optional("nativeAds", &InventoryPanel::nativeAds);
    schema.Action("SetUp", &InventoryPanel::SetUp);
    schema.Action("OnClickTab", &InventoryPanel::OnClickTab);
    schema.Action("OnClickSell", &InventoryPanel::OnClickSell);
    schema.Action("OnClickSellAd", &InventoryPanel::OnClickSellAd);
    schema.Action("OnClickUpgrade", &InventoryPanel::OnClickUpgrade);
    schema.Action("OnClickShop", &InventoryPanel::OnClickShop);
    schema.Action("OnClickHome", &InventoryPanel::OnClickHome);
}

// Every opening starts on the food tab with no detail shown. canClick is reset because the
// handlers that leave this panel do not turn it back on themselves.
void InventoryPanel::SetUp() {
    FitNarrowScreen(*content, kNarrowScale);
    canClick = true;
    ClearDetail();
    SwitchButton(Pantry::kFood);
    SpawnTab(Pantry::kFood);
    Show();
}

// The new tab is handed to both calls, since curTab still names the old one until the row's
// animation ends.
void InventoryPanel::ShowTab(int tab) {
    SwitchButton(tab);
    ScrollToTop(*listParent);
    SpawnTab(tab);
}

// curTab changes only in the callback, together with canClick, so a tap on a tab is accepted again
// once the row has settled on it. The callback may outlive the panel, hence the check of self.
void InventoryPanel::SwitchButton(int tab) {
    const int from = curTab;
    tabs->Switch(from, tab, [self = Ref(this), tab] {
        if (!self) return;
        self->curTab = tab;
        self->canClick = true;
    });
}

void InventoryPanel::OnClickTab(int tab) {
    if (!ClickOnce(canClick)) return;
    ShowTab(tab);
}

void InventoryPanel::SpawnTab(int tab) {
    fill.Restart(*this, [this, tab](CancellationToken token) { return DoSpawnTab(tab, token); });
}

// Places a button per unit, not per item: with stocks of 2, 0 and 1, grid positions 0 and 1 hold
// item 0 and position 2 holds item 2. Buttons come from the pool by position, so the same button
// can hold another unit after the next fill.
Task<> InventoryPanel::DoSpawnTab(int tab, CancellationToken token) {
    emptyPanel->SetActive(false);
    selectFrame->SetActive(false);
    ClearDetail();
    list.HideAll();
    co_await Delay(GridFill::kStepSeconds, token);
    const std::vector<ShopItemData>& catalogue = Pantry::Catalogue(tab);
    int placed = 0;
    for (int id = 0; id < std::ssize(catalogue); ++id) {
        for (int unit = 0; unit < PrefInfo::GetAmountItem(tab, id); ++unit) {
            const Ref<InvetoryBtn> button = co_await list.At(placed, itemAsset, listParent);
            // Checked after both waits, because another tab may have restarted the fill meanwhile.
            // Going on would write this tab's unit onto a button that now belongs to the newer
            // fill.
            token.ThrowIfCancelled();
            Sprite sprite = co_await AddressManager::LoadAssync(catalogue[id].iconAsset);
            token.ThrowIfCancelled();
            button->SetUp(std::move(sprite), tab, id);
            // The first unit is selected as soon as it stands, so the detail does not wait for the
            // rest of the grid. The frame goes first because ShowDes takes the preview picture
            // from the button under it.
            if (placed == 0) {
                PutFrameOn(*selectFrame, button->Object());
                ShowDes(catalogue, tab, id);
            }
            ++placed;
            co_await Delay(GridFill::kStepSeconds, token);
        }
    }
    // Reached with nothing placed when the catalogue has no unit of this kind in stock, even if
    // the other kind has some.
    if (placed == 0) emptyPanel->SetActive(true);
}

void InventoryPanel::OnClickItem(int tab, int item, InvetoryBtn& btn) {
    if (!Click(canClick)) return;
    PutFrameOn(*selectFrame, btn.Object());
    ShowDes(Pantry::Catalogue(tab), tab, item);
}

// Expects the frame to sit on the button of this unit already: text and price come from the
// catalogue record, but the picture comes from that button. With no food or drink left at all,
// only the usage text is refreshed. An id outside the catalogue makes at() throw.
void InventoryPanel::ShowDes(const std::vector<ShopItemData>& data, int /*tab*/, int id) {
    curItem = id;
    RefreshLimit();
    if (GetTotalItem() == 0) return;
    const ShopItemData& record = data.at(id);
    descriptionText->SetText(record.description);
    priceText->SetText(fmt::format("Price: {}", record.sellCoin));
    const int index = GetIndex();
    if (index >= 0) previewImg->sprite = list.All()[index]->GetSprite();
    previewImg->Object().SetActive(true);
    sell1->SetActive(true);
    // A unit that sells for nothing, free or paid for by a video, is not worth a video to double.
    sell2->SetActive(record.sellCoin > 0);
}

// Compares the frame's parent with each button by address. A hidden frame keeps its parent, so a
// result of 0 or more does not prove that something is selected; HasSelection tests that.
int InventoryPanel::GetIndex() const {
    const GameObject* parent = selectFrame->Parent();
    for (int i = 0; i < list.Count(); ++i) {
        if (&list.All()[i]->Object() == parent) return i;
    }
    return -1;
}

int InventoryPanel::GetTotalItem() {
    return DataManager::Instance->GetTotalFoodDrink();
}

bool InventoryPanel::hasItemLeft() const {
    return std::ranges::any_of(list.All(),
                               [](const Ref<InvetoryBtn>& button) { return button->Object().ActiveSelf(); });
}

// Needs all four conditions: after a sale the frame is hidden but still hangs on the sold button,
// and during a refill the detail is cleared first. The index is tested before it is used to reach
// into the list.
bool InventoryPanel::HasSelection() const {
    const int index = GetIndex();
    return sell1->ActiveSelf() && selectFrame->ActiveSelf() && index >= 0 && list.All()[index]->Object().ActiveSelf();
}

// The selection is tested before Click, so a tap with nothing selected ends there. The event is
// logged first, while the button still holds the unit being sold.
void InventoryPanel::OnClickSell() {
    if (!HasSelection() || !Click(canClick)) return;
    const InvetoryBtn& unit = *list.All()[GetIndex()];
    FireBaseManager::LogEvent("Invent_Sell_" + KindName(unit.Kind()) + FireBaseManager::GetLevel(unit.Id()));
    Sell(1);
}

void InventoryPanel::OnClickSellAd() {
    if (!HasSelection() || !Click(canClick)) return;
    // The video pays for the unit that was selected when it was asked for, whatever the panel shows by then.
    const int index = GetIndex();
    // Kind and id are copied now, because the pooled button may hold another unit when the video
    // ends.
    const int kind = list.All()[index]->Kind();
    const int id = list.All()[index]->Id();
    GrantAfterVideo(
        [self = Ref(this), kind, id, index] {
            // The grid may have been filled again meanwhile, from another tab: only a button that still holds the
            // asked-for unit is sold from, and another unit chosen meanwhile stays chosen.
            if (self && self->Shows(index, kind, id)) {
                self->SellAt(index, kAdMultiplier);
            } else {
                // The sale goes ahead without a button, so no grid position is touched and the
                // effect gets no starting object.
                PaySale(kind, id, kAdMultiplier, nullptr);
            }
        },
        "Invent_Sellx2value_" + KindName(kind) + FireBaseManager::GetLevel(id));
}

// Stock is taken before anything is paid, so a unit that has already gone yields nothing. The
// amount is fixed here and captured by value: a price of 15 with a multiplier of 2 adds 30 gems,
// whatever becomes of the panel.
bool InventoryPanel::PaySale(int kind, int id, int multiplier, const GameObject* from) {
    if (!Pantry::Take(kind, id)) return false;
    const int gems = Pantry::SaleGems(kind, id, multiplier);
    // The fly pays; a quicker sale or the panel's closing only hurries it on.
    RewardEffect::Instance->SetUp(
        kSaleIcons, from,
        [gems] {
            CoinManager::Instance->AddHint(gems);
            PlaySound(SFX::coinSFX);
        },
        false, kGemCounter, 0, kGemCounter);
    return true;
}

void InventoryPanel::Sell(int multiplier) {
    SellAt(GetIndex(), multiplier);
}

// When PaySale finds no stock, the button and the detail stay as they were. Selling a unit other
// than the selected one refreshes only the usage text and leaves the current detail alone.
void InventoryPanel::SellAt(int index, int multiplier) {
    const Ref<InvetoryBtn> unit = list.All()[index];
    if (!PaySale(unit->Kind(), unit->Id(), multiplier, &Object())) return;
    if (index == GetIndex()) {
        selectFrame->SetActive(false);
        ClearDetail();
    } else {
        RefreshLimit();
    }
    // Hidden before hasItemLeft looks for active buttons, or the last unit sold would still count
    // and the empty notice would not appear.
    unit->Hide();
    if (!hasItemLeft()) emptyPanel->SetActive(true);
}

// The range is checked first, then all three facts about the button. If position 2 was a drink and
// now holds food, or was hidden by a sale, the answer is false.
bool InventoryPanel::Shows(int index, int kind, int id) const {
    if (index < 0 || index >= list.Count()) return false;
    const InvetoryBtn& unit = *list.All()[index];
    return unit.Object().ActiveSelf() && unit.Kind() == kind && unit.Id() == id;
}

// Hiding sell1 also makes HasSelection false, so neither sell button can act until ShowDes fills
// the detail again.
void InventoryPanel::ClearDetail() {
    sell1->SetActive(false);
    sell2->SetActive(false);
    priceText->SetText("Price: 0");
    RefreshLimit();
    descriptionText->SetText("");
    previewImg->Object().SetActive(false);
}

void InventoryPanel::RefreshLimit() {
    limitStorage->SetText(Pantry::Usage());
}

void InventoryPanel::OnClickUpgrade() {
    if (!ClickOnce(canClick)) return;
    HideNative();
    PanelManager::GetPanel<UpgradePanel>([self = Ref(this)](UpgradePanel& panel) {
        panel.SetUp();
        // Runs when the upgrade panel hides. The capacity may have changed, so the usage text is
        // refreshed, and the detail is rebuilt from curItem only if its unit is still selected.
        // canClick is restored here, since the tap that opened the panel used it up.
        panel.hidePanel.Add([self] {
            if (!self) return;
            self->ShowNative();
            self->RefreshLimit();
            if (self->HasSelection()) self->ShowDes(Pantry::Catalogue(self->curTab), self->curTab, self->curItem);
            self->canClick = true;
        });
    });
}

void InventoryPanel::OnClickShop() {
    if (!ClickOnce(canClick)) return;
    Deactive();
    PanelManager::Open<ShopPanel>(curTab);
}

void InventoryPanel::OnClickHome() {
    if (!ClickOnce(canClick)) return;
    Close();
    Home::Instance->SetUp();
    Home::Instance->Show();
}

void InventoryPanel::ShowNative() {
    if (nativeAds) nativeAds->SetActive(true);
}

void InventoryPanel::HideNative() {
    if (nativeAds) nativeAds->SetActive(false);
}

// A unit

void InvetoryBtn::Describe(Schema<InvetoryBtn>& schema) {
    schema.Field("main", &InvetoryBtn::main);
    schema.Field("amountText", &InvetoryBtn::amountText);
    schema.Action("OnClick", &InvetoryBtn::OnClick);
}

// The argument named itemID carries the kind, food or drink, and id the index in that kind's
// catalogue. The amount label stays hidden because a button stands for exactly one unit.
void InvetoryBtn::SetUp(Sprite sprite, int itemID, int id) {
    curItemID = itemID;
    curID = id;
    main->sprite = std::move(sprite);
    amountText->SetActive(false);
    Show();
}

const Sprite& InvetoryBtn::GetSprite() const {
    return main->sprite;
}

void InvetoryBtn::OnClick() {
    if (InventoryPanel::Instance) InventoryPanel::Instance->OnClickItem(curItemID, curID, *this);
}

}  // namespace slurpkin
