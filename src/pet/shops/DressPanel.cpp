/*
 * Runs the pet's dressing room, from filling the grid of pieces to paying for one and wearing it.
 * SetUp loads the saved outfit and opens the hat tab; each tab then fills a shared pool of buttons
 * step by step in a cancellable task. A tapped button pays, plays a video or goes straight to
 * OnSelectItem, which saves the choice and rebuilds the preview pet's skin. Saved choices count
 * from 1, with 0 for nothing worn, while piece ids count from 0. The canClick flag gates the
 * panel's taps, so a path that closes it must also see it opened again.
 */
#include "pet/shops/DressPanel.h"

#include <fmt/core.h>

#include "core/data/DataManager.h"
#include "core/dialogs/MessagePanel.h"
#include "core/kit/Click.h"
#include "core/kit/NarrowScreen.h"
#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/services/FireBaseManager.h"
#include "core/services/GrantAfterVideo.h"
#include "engine/scene/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pet/home/Home.h"
#include "pet/model/PetSoundControll.h"
#include "pet/needs/PetController.h"
#include "pet/shops/ShopKit.h"
#include "pet/shops/TabRow.h"

namespace slurpkin {
namespace {

constexpr float kNarrowScale = 0.8f;
/// The pause before the first button, so that the panel shows at once.
constexpr float kFillPauseSeconds = 0.1f;

// What differs between the kinds: the folder of their skin names, the prefix of the event logged
// on wearing, and the animation played when the outfit changes.
struct Kind {
    const char* folder;
    const char* wornEvent;
    const char* animation;
};
// Rows are found by kind number, so their order must match kHat, kClothes, kShoes and kGlasses.
constexpr std::array<Kind, DressPanel::kKinds> kKindsTable{{
    {"hat", "Hat_Use_", "dress_hat"},
    {"clothes", "Clothes_Use_", "dress_costume"},
    {"shoes", "Boost_Use_", "dress_costume"},
    {"glasses", "Glasses_Use_", "dress_glasses"},
}};
/// The order in which the parts go over the base: what comes later wins where two overlap.
constexpr std::array<int, DressPanel::kKinds> kLayering{DressPanel::kGlasses, DressPanel::kClothes, DressPanel::kHat,
                                                        DressPanel::kShoes};

// Guards lookups in kKindsTable, whose at() throws for a number outside 0 to 3.
bool IsKind(int kind) {
    return kind >= 0 && kind < DressPanel::kKinds;
}

const std::vector<ItemPet>& Pieces(int kind) {
    return DataManager::Instance->GetPetClothesData().at(kind).items;
}

}  // namespace

SLURPKIN_COMPONENT(DressPanel);
SLURPKIN_COMPONENT(ItemPetBtn);

void DressPanel::Describe(Schema<DressPanel>& schema) {
    schema.Base<Panel>();
    schema.Field("skeleton", &DressPanel::skeleton);
    schema.Field("content", &DressPanel::content);
    schema.Field("itemAsset", &DressPanel::itemAsset);
    schema.Field("listParent", &DressPanel::listParent);
    schema.Field("emptyBtn", &DressPanel::emptyBtn);
    schema.Field("comingSoonBtn", &DressPanel::comingSoonBtn);
    schema.Field("selecFrame", &DressPanel::selecFrame);
    schema.Field("tabs", &DressPanel::tabs);
    schema.Action("SetUp", &DressPanel::SetUp);
    schema.Action("OnClickTab", &DressPanel::OnClickTab);
    schema.Action("OnClickNone", &DressPanel::OnClickNone);
    schema.Action("OnClickComingSoon", &DressPanel::OnClickComingSoon);
    schema.Action("OnClickHome", &DressPanel::OnClickHome);
}

std::string DressPanel::SkinName(int kind, int id) {
    return fmt::format("{}/{}", kKindsTable.at(kind).folder, id + 1);
}

// Sets curTab before the outfit is built, because ChangeSkin picks its animation from it. Clicks
// stay closed until the tab row calls back from SwitchButton.
void DressPanel::SetUp() {
    FitNarrowScreen(*content, kNarrowScale);
    curTab = kHat;
    canClick = false;
    if (PetController::Instance) {
        if (const Skin* current = PetController::Instance->GetCurrentSkin()) skeleton->SetSkin(*current);
    }
    SetDefaultSkin();
    SwitchButton(kHat);
    SpawnLis(kHat);
    Show();
}

// Turns saved choices into part skins: a saved 3 for the hat is piece 2, whose skin is "hat/3",
// and a saved 0 leaves the part null. It overwrites whatever was being previewed.
void DressPanel::SetDefaultSkin() {
    for (const int kind : kLayering) {
        const int worn = PrefInfo::GetPetItem(kind);
        PartSkin(kind) = worn > 0 ? GetSkin(SkinName(kind, worn - 1)) : nullptr;
    }
    ChangeSkin();
}

const Skin* DressPanel::GetSkin(const std::string& name) const {
    return skeleton->FindSkin(name);
}

// Builds the outfit anew from the base each time rather than adding to the skin shown, so a part
// taken off does not linger.
void DressPanel::ChangeSkin() {
    Skin normal("Normal");
    normal.Add(GetSkin("base"));
    for (const int kind : kLayering) normal.Add(PartSkin(kind));
    skeleton->SetSkin(std::move(normal));
    AddAnimation();
}

// Starts the tab's dressing move and queues idle behind it on the same track, so the pet does not
// stay in the last pose.
void DressPanel::AddAnimation() {
    const char* animation = IsKind(curTab) ? kKindsTable.at(curTab).animation : "dress_glasses";
    skeleton->SetAnimation(0, animation, false);
    skeleton->AddAnimation(0, "idle", true);
}

// Tabs and the grid

void DressPanel::SwitchButton(int tab) {
    tabs->Switch(curTab, tab, [self = Ref(this), tab] {
        if (!self) return;
        // curTab moves on in the callback and not before, so until then it still names the tab
        // being left. The callback also opens the clicks that SetUp or OnClickTab closed.
        self->curTab = tab;
        self->canClick = true;
    });
}

void DressPanel::OpenTab(int tab) {
    SwitchButton(tab);
    ScrollToTop(*listParent);
    SpawnLis(tab);
}

void DressPanel::OnClickTab(int tab) {
    if (!ClickOnce(canClick)) return;
    OpenTab(tab);
}

void DressPanel::SpawnLis(int tab) {
    fill.Restart(*this, [this, tab](CancellationToken token) { return DoSpawn(tab, token); });
}

// Empties the grid first, then brings back "none", the pieces and the "coming soon" button one
// step at a time. Delays and checks of the token end the task when the tab changes or the panel is
// disabled.
Task<> DressPanel::DoSpawn(int tab, CancellationToken token) {
    const int worn = PrefInfo::GetPetItem(tab);
    selecFrame->SetActive(false);
    emptyBtn->SetActive(false);
    comingSoonBtn->SetActive(false);
    btns.HideAll();
    co_await Delay(kFillPauseSeconds, token);
    if (worn == 0) PutFrameOn(*emptyBtn);
    emptyBtn->SetActive(true);
    co_await Delay(GridFill::kStepSeconds, token);
    const std::vector<ItemPet>& pieces = Pieces(tab);
    for (int i = 0; i < std::ssize(pieces); ++i) {
        const Ref<ItemPetBtn> button = co_await btns.At(i, itemAsset, listParent);
        // The tabs share one pool, so a fill that went on after a cancel would write its pieces
        // over the buttons of the newer tab. The check is repeated after each load, where a cancel
        // may have come in.
        token.ThrowIfCancelled();
        Sprite sprite = co_await AddressManager::LoadAssync(pieces[i].assetIco);
        token.ThrowIfCancelled();
        button->SetUp(pieces[i], tab, i, std::move(sprite));
        if (i == worn - 1) PutFrameOn(button->Object());
        co_await Delay(GridFill::kStepSeconds, token);
    }
    // Buttons may have joined the list during the fill, so this one is moved behind them before it
    // shows.
    comingSoonBtn->SetAsLastSibling();
    comingSoonBtn->SetActive(true);
    co_await Delay(GridFill::kStepSeconds, token);
}

// Returns the pointer itself by reference, so callers can both read and replace it. A number that
// is no kind lands on the glasses, which is why OnPreviewItem tests IsKind first.
const Skin*& DressPanel::PartSkin(int kind) {
    switch (kind) {
        case kHat:
            return hatSkin;
        case kClothes:
            return clothesSkin;
        case kShoes:
            return shoeSkin;
        default:
            return glassesSkin;
    }
}

void DressPanel::PutFrameOn(GameObject& button) {
    slurpkin::PutFrameOn(*selecFrame, button);
}

// Wearing

void DressPanel::OnSelectItem(int tabID, int id, GameObject& btn) {
    if (!Click(canClick)) return;
    // Piece 0 is saved as 1, since 0 stands for wearing nothing.
    PrefInfo::SetPetItem(tabID, id + 1);
    OnPreviewItem(tabID, id);
    PutFrameOn(btn);
}

// Changes the preview and logs the event but saves nothing; OnSelectItem has saved the choice
// beforehand.
void DressPanel::OnPreviewItem(int tabID, int id) {
    if (IsKind(tabID)) {
        if (PetController::Instance && PetController::Instance->SoundCtrl()) {
            PetController::Instance->SoundCtrl()->PlayYeahSound();
        }
        PartSkin(tabID) = GetSkin(SkinName(tabID, id));
        FireBaseManager::LogEvent(kKindsTable.at(tabID).wornEvent + FireBaseManager::GetLevel(id));
    }
    ChangeSkin();
}

// One "none" button serves all the tabs, so curTab tells which kind comes off.
void DressPanel::OnClickNone() {
    if (!Click(canClick)) return;
    PutFrameOn(*emptyBtn);
    PrefInfo::SetPetItem(curTab, 0);
    PartSkin(curTab) = nullptr;
    ChangeSkin();
}

void DressPanel::OnClickComingSoon() {
    if (!ClickOnce(canClick)) return;
    PanelManager::GetPanel<MessagePanel>([self = Ref(this)](MessagePanel& panel) {
        panel.SetUp("This will be updated soon!", "MESSAGE");
        // Clicks open again when the message hides, not when it appears, so the panel behind it
        // takes none meanwhile.
        panel.hidePanel.Add([self] {
            if (self) self->canClick = true;
        });
    });
}

// Clicks are not opened again here: the next SetUp and its tab switch do that.
void DressPanel::OnClickHome() {
    if (!ClickOnce(canClick)) return;
    Close();
    Home::Instance->SetUp();
    Home::Instance->Show();
}

// A piece

void ItemPetBtn::Describe(Schema<ItemPetBtn>& schema) {
    schema.Field("main", &ItemPetBtn::main);
    schema.Field("panel", &ItemPetBtn::panel);
    schema.Field("ad", &ItemPetBtn::ad);
    schema.Field("adsText", &ItemPetBtn::adsText);
    schema.Field("gem", &ItemPetBtn::gem);
    schema.Field("gemText", &ItemPetBtn::gemText);
    schema.Field("unlockSprite", &ItemPetBtn::unlockSprite);
    schema.Action("OnClick", &ItemPetBtn::OnClick);
}

// Buttons are reused for other pieces and tabs, so both branches must set the frame and the two
// price tags, or the last piece's look would remain.
void ItemPetBtn::SetUp(const ItemPet& record, int kind, int index, Sprite sprite) {
    itemID = kind;
    id = index;
    data = record;
    // The icon shown before goes with this assignment.
    main->sprite = std::move(sprite);
    if (PrefInfo::IsUnlockPetItem(itemID, id)) {
        panel->overrideSprite = unlockSprite;
        ad->SetActive(false);
        gem->SetActive(false);
    } else {
        panel->overrideSprite = {};
        ShowLocked();
    }
    Show();
}

// Gems come before videos: with a gem price of 100 and 3 videos asked, the gem tag alone shows.
// With neither, both tags stay off and a tap wears the piece.
void ItemPetBtn::ShowLocked() {
    const bool forGems = data.gemPrice > 0;
    const bool forVideos = !forGems && data.adRequire > 0;
    gem->SetActive(forGems);
    ad->SetActive(forVideos);
    if (forGems) gemText->SetText(data.gemPrice);
    if (forVideos) adsText->SetText(VideoCount(PrefInfo::GetAdWatchPet(itemID, id), data.adRequire));
}

// The visible tag decides what a tap does, so SetUp, ShowLocked and UnLockItem must keep the tags
// in step with the piece's state.
void ItemPetBtn::OnClick() {
    if (ad->ActiveSelf()) {
        WatchAd();
    } else if (gem->ActiveSelf()) {
        BuyItem();
    } else {
        OnShowItem();
    }
}

void ItemPetBtn::WatchAd() {
    PlaySound(SFX::clickSFX);
    const int kind = itemID;
    const int index = id;
    const int required = data.adRequire;
    GrantAfterVideo(
        [self = Ref(this), kind, index, required] {
            // The button may show another piece by the time the video ends: the video counts for the one asked.
            if (self && self->itemID == kind && self->id == index) {
                self->OnWatchedAD();
            } else {
                CountVideo(kind, index, required);
            }
        },
        fmt::format("REWARDAD_PET_{:02}_{:02}", kind, index));
}

// Saves the count before comparing it. With 3 videos required, the second saves 2 and returns
// false, and the third saves 3, unlocks the piece and returns true. A piece already unlocked
// returns true and its count stays as it is.
bool ItemPetBtn::CountVideo(int kind, int index, int required) {
    if (PrefInfo::IsUnlockPetItem(kind, index)) return true;
    const int watched = PrefInfo::GetAdWatchPet(kind, index) + 1;
    PrefInfo::SetAdWatchPet(kind, index, watched);
    if (watched < required) return false;
    PrefInfo::SetUnlockPetItem(kind, index);
    return true;
}

void ItemPetBtn::OnWatchedAD() {
    if (CountVideo(itemID, id, data.adRequire)) {
        UnLockItem();
        OnShowItem();
    } else {
        adsText->SetText(VideoCount(PrefInfo::GetAdWatchPet(itemID, id), data.adRequire));
    }
}

// Needs the open panel, which it hands to PayGems. When the payment is refused it returns before
// anything is unlocked.
void ItemPetBtn::BuyItem() {
    DressPanel* dress = DressPanel::Instance.Get();
    // A piece already unlocked is never paid for again.
    if (dress == nullptr || PrefInfo::IsUnlockPetItem(itemID, id)) return;
    if (!PayGems(data.gemPrice, dress)) return;
    UnLockItem();
    OnShowItem();
}

void ItemPetBtn::UnLockItem() {
    panel->overrideSprite = unlockSprite;
    ad->SetActive(false);
    gem->SetActive(false);
    PrefInfo::SetUnlockPetItem(itemID, id);
    PlaySound(SFX::coinSFX);
}

// OnSelectItem may turn the tap down while clicks are closed. UnLockItem has saved the piece by
// then, so it stays unlocked and can be worn later.
void ItemPetBtn::OnShowItem() {
    if (DressPanel::Instance) DressPanel::Instance->OnSelectItem(itemID, id, Object());
}

}  // namespace slurpkin
