/*
 * Fills the grocer's grid with one button per catalogue item and turns a tap into a unit of stock.
 * ShopItem::OnClick checks the room in storage, then follows the price, video or free route to
 * UnlockItems, which adds the unit and asks the panel to fly its picture to the storage button.
 * The buttons use the panel's canClick, so a flight holds back further purchases. CustomScrollView
 * changes the tab by calling the panel directly.
 */
#include "pet/shops/ShopPanel.h"

#include <cmath>

#include "ads/adapter/IronSouceManager.h"
#include "core/dialogs/MessagePanel.h"
#include "core/kit/Click.h"
#include "core/panels/PanelManager.h"
#include "core/services/FireBaseManager.h"
#include "core/services/GrantAfterVideo.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/Input.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pet/home/Home.h"
#include "pet/shops/InventoryPanel.h"
#include "pet/shops/Pantry.h"
#include "pet/shops/ShopKit.h"
#include "pet/shops/UpgradePanel.h"

namespace slurpkin {
namespace {

/// The pause before the first button, so that the panel shows at once.
constexpr float kFillPauseSeconds = 0.05f;
constexpr float kFlightSeconds = 0.4f;
// The disk shrinks from full size to a fifth of it on its way.
constexpr float kFlightEndScale = 0.2f;
/// The flight bows out sideways, away from the middle of the screen.
constexpr float kFlightBow = 20;
constexpr float kFlightVolume = 2;

const char* TabTitle(int tab) {
    return tab == Pantry::kDrink ? "Drink" : "Food";
}

}  // namespace

SLURPKIN_COMPONENT(ShopPanel);
SLURPKIN_COMPONENT(ShopItem);
SLURPKIN_COMPONENT(CustomScrollView);

void ShopPanel::Describe(Schema<ShopPanel>& schema) {
    schema.Base<Panel>();
    schema.Field("itemAsset", &ShopPanel::itemAsset);
    schema.Field("listParent", &ShopPanel::listParent);
    schema.Field("tabText", &ShopPanel::tabText);
    schema.Field("disk", &ShopPanel::disk);
    schema.Field("img", &ShopPanel::img);
    schema.Field("storageBtn", &ShopPanel::storageBtn);
    schema.Action("SetUp", &ShopPanel::SetUp);
    schema.Action("OnClickNextBack", &ShopPanel::OnClickNextBack);
    schema.Action("OnClickHome", &ShopPanel::OnClickHome);
    schema.Action("OnClickStorage", &ShopPanel::OnClickStorage);
}

// Clears what a flight may have left behind when the panel was last closed: a visible disk and a
// canClick still false.
void ShopPanel::SetUp(int tab) {
    canClick = true;
    disk->SetActive(false);
    OpenTab(tab);
    Show();
    if (IronSouceManager::Instance) IronSouceManager::Instance->ReLoadCollapBanner();
}

// curTab changes at once, before the grid is filled, so the next turn of the tab starts from the
// right one even in the middle of a fill.
void ShopPanel::OpenTab(int tab) {
    curTab = tab;
    tabText->SetText(TabTitle(tab));
    ScrollToTop(*listParent);
    SpawnItem(tab);
}

void ShopPanel::OnNextBack() {
    OpenTab(curTab == Pantry::kFood ? Pantry::kDrink : Pantry::kFood);
}

void ShopPanel::OnClickNextBack() {
    if (!Click(canClick)) return;
    OnNextBack();
}

void ShopPanel::SpawnItem(int tab) {
    fill.Restart(*this, [this, tab](CancellationToken token) { return DoSpawnItem(tab, token); });
}

// Old buttons are hidden before the pause, so items of the previous tab do not linger under the
// new title. Each button shows itself in its own SetUp, which makes the grid appear one item at a
// time.
Task<> ShopPanel::DoSpawnItem(int tab, CancellationToken token) {
    list.HideAll();
    co_await Delay(kFillPauseSeconds, token);
    const std::vector<ShopItemData>& catalogue = Pantry::Catalogue(tab);
    for (int i = 0; i < std::ssize(catalogue); ++i) {
        const Ref<ShopItem> button = co_await list.At(i, itemAsset, listParent);
        // A restarted fill reuses the same pooled buttons, so a cancelled one must stop after each
        // wait instead of overwriting them with the old tab's items.
        token.ThrowIfCancelled();
        Sprite sprite = co_await AddressManager::LoadAssync(catalogue[i].iconAsset);
        token.ThrowIfCancelled();
        button->SetUp(catalogue[i], tab, i, std::move(sprite));
        co_await Delay(GridFill::kStepSeconds, token);
    }
}

void ShopPanel::OnBuyDisk(const Sprite& sprite, const GameObject& from) {
    canClick = false;
    // A flight may still be running, for instance when a video's unit arrives, and its tweens
    // would pull the disk away from the new start.
    Tweens::Cancel(*disk);
    disk->SetLocalScale(1);
    const Vec2 start = from.Position();
    disk->SetPosition(start);
    img->sprite = sprite;
    disk->SetActive(true);
    const Vec2 target = storageBtn->Position();
    const Vec2 bow = start + Vec2{start.x < 0 ? -kFlightBow : kFlightBow, 0};
    Tweens::MoveSpline(*disk, {bow, start, target, target}, kFlightSeconds);
    PlaySound(SFX::rewardSFX, kFlightVolume);
    // Move and scale last equally long, so the end of the scaling is also the landing. Only then
    // is canClick restored and the disk hidden.
    Tweens::Scale(*disk, kFlightEndScale, kFlightSeconds).OnComplete([self = Ref(this)] {
        if (!self) return;
        self->canClick = true;
        self->disk->SetActive(false);
    });
}

void ShopPanel::OnClickHome() {
    if (!ClickOnce(canClick)) return;
    Close();
    Home::Instance->SetUp();
    Home::Instance->Show();
}

void ShopPanel::OnClickStorage() {
    if (!ClickOnce(canClick)) return;
    Close();
    PanelManager::Open<InventoryPanel>();
}

// An item

void ShopItem::Describe(Schema<ShopItem>& schema) {
    schema.Field("mainImg", &ShopItem::mainImg);
    schema.Field("ad", &ShopItem::ad);
    schema.Field("price", &ShopItem::price);
    schema.Field("priceText", &ShopItem::priceText);
    schema.Optional("free", &ShopItem::free);
    schema.Action("OnClick", &ShopItem::OnClick);
}

// Gems come before a video, and a video before free. A buyCoin of 30 with an adRequire of 1 shows
// the price; 0 and 1 show the video mark; 0 and 0 make the item free. OnClick later reads the
// route back from which of the two marks is active, so they must not both be on.
void ShopItem::SetUp(const ShopItemData& record, int kind, int index, Sprite sprite) {
    item = kind;
    id = index;
    // A copy, so the price charged on a tap is the one this button was set up with.
    data = record;
    // The picture's old sprite goes with this assignment.
    mainImg->sprite = std::move(sprite);
    const bool forGems = data.buyCoin > 0;
    const bool forVideo = !forGems && data.adRequire > 0;
    ad->SetActive(forVideo);
    price->SetActive(forGems);
    if (forGems) priceText->SetText(data.buyCoin);
    if (free) free->SetActive(!forGems && !forVideo);
    Show();
}

void ShopItem::OnClick() {
    ShopPanel* shop = ShopPanel::Instance.Get();
    if (shop == nullptr || !Click(shop->canClick)) return;
    // Asked before any route is taken, so neither gems nor a video are spent on a unit that has no
    // room.
    if (Pantry::IsFull()) {
        PanelManager::GetPanel<MessagePanel>([](MessagePanel& panel) {
            panel.SetUp("You't dont have enough storage! \n Upgrade Storage Now", "MESSAGE", false,
                        [] { PanelManager::Open<UpgradePanel>(); });
        });
        return;
    }
    if (ad->ActiveSelf()) {
        // The unit is the one asked for, even if this button shows another item by the time the video ends.
        GrantAfterVideo([self = Ref(this), kind = item, index = id] {
            if (self && self->item == kind && self->id == index) {
                self->UnlockItems();
            } else {
                // The button is gone or holds another item, so the unit goes straight into stock
                // without a flight, which would show the wrong picture.
                Pantry::Add(kind, index);
            }
        });
    } else if (price->ActiveSelf()) {
        if (PayGems(data.buyCoin, shop)) UnlockItems();
    } else {
        UnlockItems();
    }
}

// Stock is added first and does not depend on the panel; the flight needs it to exist. The flight
// starts from the button's first child, or from the button itself when it has none.
void ShopItem::UnlockItems() {
    Pantry::Add(item, id);
    if (ShopPanel::Instance) {
        const GameObject& from = Object().ChildCount() > 0 ? Object().Child(0) : Object();
        ShopPanel::Instance->OnBuyDisk(mainImg->sprite, from);
    }
    FireBaseManager::LogEvent((item == Pantry::kFood ? "Food_Buy_" : "Drink_Buy_") + FireBaseManager::GetLevel(id));
}

// The swipe

void CustomScrollView::Describe(Schema<CustomScrollView>& schema) {
    schema.Base<ScrollView>();
}

void CustomScrollView::Start() {
    // Without a shop panel above it, the view scrolls like a plain one, since OnDrag tests this
    // reference.
    panel = Object().GetInParent<ShopPanel>();
}

void CustomScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!isChangeTab) ScrollView::OnBeginDrag(event);
}

// Looks at one movement, not the whole drag. A delta of (-42, 10) turns the tab, as 42 is over 30
// and over 10; (40, 55) scrolls, being mostly vertical. Either direction gives the same result,
// because there are only two tabs.
void CustomScrollView::OnDrag(const PointerEvent& event) {
    if (isChangeTab) return;
    const Vec2 moved{std::abs(event.delta.x), std::abs(event.delta.y)};
    if (panel && moved.x > kSwipePixels && moved.x > moved.y) {
        // Set so that one swipe turns the tab once. Otherwise the next fast movement of the same
        // finger would turn it straight back.
        isChangeTab = true;
        panel->OnNextBack();
        return;
    }
    ScrollView::OnDrag(event);
}

// Releases the swipe when the pointer is up; until then OnDrag ignores further movement.
void CustomScrollView::LateUpdate() {
    if (isChangeTab && !Input::PointerHeld()) isChangeTab = false;
}

}  // namespace slurpkin
