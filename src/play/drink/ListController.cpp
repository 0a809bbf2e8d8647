/*
 * Drives the tabs of the drink level and fills the item grid for the open one. curType is the open
 * tab and maxType the furthest one that answers a tap; both count positions in typeBtns, which
 * Check holds equal to the item types. Clear starts a drink at tab 0, and OnClick and OnClickNext
 * change tabs through Open, which starts a new fill with DoSpawn. The picks live in PrefInfo,
 * where the item buttons, the tab looks and the rules for Next and Done read them. OnClickDone
 * ends the drink, as a challenge result or an ordinary win.
 */
#include "play/drink/ListController.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "ads/rules/AdKeys.h"
#include "ads/rules/MasterAdsController.h"
#include "core/data/DataManager.h"
#include "core/data/TypeItems.h"
#include "core/kit/NarrowScreen.h"
#include "core/saved/PrefInfo.h"
#include "core/services/MasterControl.h"
#include "core/session/Controller.h"
#include "core/session/GameController.h"
#include "core/sound/SoundManager.h"
#include "daily/challenge/DailyChallengeManager.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Use.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"
#include "play/drink/IngameController.h"
#include "play/drink/ItemBtn.h"
#include "play/drink/MonsterSoundController.h"
#include "play/drink/NewGameUI.h"
#include "play/drink/TypeBtn.h"

namespace slurpkin {
namespace {

/// The grid shows fewer rows on screens at least this wide.
constexpr float kWideAspect = 0.56f;
/// Down to this, a screen is tall; below it, very tall.
constexpr float kTallAspect = 0.48f;
/// The first plays ask for no interstitial on tabs and Next, unless the remote switch says so.
constexpr int kFirstPlays = 2;
/// The pause before a fill's first button, which nothing cancels.
constexpr float kFillPauseSeconds = 0.01f;

/// The seasonal table and background.
constexpr int kChristmasItem = 11;

// The character list of the iOS variant: character 20 stands first and free, and the default character moves to
// index 8 as one for videos.
constexpr int kCharacterType = ToInt(TypeItems::monster);
constexpr int kIOSCharacter = 20;
constexpr int kIOSSlot = 5;
constexpr int kMovedDefaultSlot = 8;

/// Whether this run has reordered the shared character list, so that undoing it touches only its own work.
struct CharacterReorder {
    bool reordered = false;
};

void SetAdItem(DataItems& item, bool isAd) {
    item.isAd = isAd;
    item.isFree = !isAd;
}

}  // namespace

SLURPKIN_COMPONENT(ListController);

void ListController::Describe(Schema<ListController>& schema) {
    schema.Field("itemBtn", &ListController::itemBtn);
    schema.Field("content", &ListController::content);
    schema.Field("selectFrame", &ListController::selectFrame);
    schema.Field("viewPort", &ListController::viewPort);
    schema.Field("nextBtn", &ListController::nextBtn);
    schema.Field("doneBtn", &ListController::doneBtn);
    schema.Field("typeBtns", &ListController::typeBtns);
    schema.Field("tagDone", &ListController::tagDone);
    schema.Field("tagSelecting", &ListController::tagSelecting);
    schema.Field("unlocked", &ListController::unlocked);
    schema.Field("locked", &ListController::locked);
    schema.Optional("selecting", &ListController::selecting);
    schema.Field("group", &ListController::group);
    schema.Field("viewHeightWide", &ListController::viewHeightWide);
    schema.Field("viewHeightTall", &ListController::viewHeightTall);
    schema.Field("viewHeightTallest", &ListController::viewHeightTallest);
    schema.Field("viewWidth", &ListController::viewWidth);
    schema.Field("narrowScale", &ListController::narrowScale);
    schema.Field("narrowBottomPadding", &ListController::narrowBottomPadding);
    schema.Action("OnClickNext", &ListController::OnClickNext);
    schema.Action("OnClickDone", &ListController::OnClickDone);
}

void ListController::Check() const {
    if (typeBtns.size() != kLastTab + 1) throw std::runtime_error("the drink level needs seven tabs");
    for (int i = 0; i < TabCount(); ++i) {
        // A new drink forgets the choice of each tab by its position.
        if (typeBtns[i]->typeId != i)
            throw std::runtime_error("tab " + std::to_string(i) + " must show item type " + std::to_string(i));
    }
}

void ListController::OnEnable() {
    if (!std::exchange(isInit, true)) FitScreen();
}

void ListController::FitScreen() {
    const float aspect = Screen::Aspect();
    const bool narrow = aspect < kWideAspect;
    Object().SetLocalScale(narrow ? narrowScale : 1);
    if (IngameController::Instance) Object().SetPosition(IngameController::Instance->ListPos());
    if (narrow) group->padding.bottom = narrowBottomPadding;
    // An aspect of 0.60 counts as wide, 0.50 as tall and 0.45 as very tall; the scale and bottom
    // padding change alike for both narrow kinds.
    const float height = !narrow ? viewHeightWide : aspect >= kTallAspect ? viewHeightTall : viewHeightTallest;
    viewPort->SetSize({viewWidth, height});
}

// A new drink

void ListController::Clear() {
    if (fill.IsCancelling()) return;
    if (NewGameUI::Instance) NewGameUI::Instance->SetCanClick(false);
    SoundManager::Instance->StopSFX();
    if (IngameController::Instance) IngameController::Instance->Clear();
    // The character stays from one drink to the next.
    for (int i = 0; i < TabCount(); ++i) {
        if (i != kLastTab) PrefInfo::ClearCurId(i);
    }
    if (PrefInfo::isNoel()) {
        // Set after the loop above, which would otherwise wipe the seasonal picks too.
        PrefInfo::SetCurID(ToInt(TypeItems::table), kChristmasItem);
        PrefInfo::SetCurID(ToInt(TypeItems::background), kChristmasItem);
    }
    curType = maxType = 0;
    for (const Ref<slurpkin::TypeBtn>& tab : typeBtns) tab->OnDeSeclect();
    typeBtns.front()->OnSelect(tagSelecting);
    DeActiveBtn();
    nextBtn->interactable = true;
    ShowNextOrDone(false);
    // The fill comes last: its buttons compare themselves with the picks just reset to decide
    // which one wears the selection frame.
    DoSpawn(typeBtns.front()->typeId);
}

// The tabs and the buttons

void ListController::OnClick(int type) {
    if (fill.IsCancelling()) return;
    const Ref<slurpkin::TypeBtn> tab = GetTypeBtn(type);
    if (!tab) return;
    const int index = GetIndexOfTypeBtn(*tab);
    // With maxType at 2, tabs 0 to 2 answer a tap and tab 3 ignores it.
    if (index > maxType) return;
    if (MonsterSoundController::Instance) MonsterSoundController::Instance->PlayBtnClick();
    if (IngameController::Instance) IngameController::Instance->PlayClickBtnEmoji();
    // Repaints every tab by its progress, which takes the selecting look off the old tab before
    // Open gives it to the new one.
    CheckBtn();
    curType = index;
    Open(index);
    AskForAd();
}

void ListController::OnClickNext() {
    if (fill.IsCancelling() || (NewGameUI::Instance && !NewGameUI::Instance->GetCanClick())) return;
    if (curType >= kLastTab) return;
    if (MonsterSoundController::Instance) MonsterSoundController::Instance->PlayBtnClick();
    if (IngameController::Instance) IngameController::Instance->PlayNextEmoji();
    // Both buttons go off first, and Open turns Next on again only when canNext allows it, so a
    // required tab without a pick keeps Next off until ActiveBtn is called.
    DeActiveBtn();
    CheckBtn();
    ++curType;
    maxType = std::max(maxType, curType);
    Open(curType);
    AskForAd();
}

void ListController::Open(int index) {
    typeBtns[index]->OnSelect(tagSelecting);
    DoSpawn(typeBtns[index]->typeId);
    // Done must be switched on before isDone is asked below, since isDone is false while that
    // button is hidden.
    ShowNextOrDone(index == kLastTab || ShowDoneBtn());
    if (canNext(index)) nextBtn->interactable = true;
    doneBtn->interactable = isDone();
}

void ListController::OnClickDone() {
    if (NewGameUI::Instance && !NewGameUI::Instance->GetCanClick()) return;
    if (MonsterSoundController::Instance) MonsterSoundController::Instance->PlayBtnClick();
    doneBtn->interactable = false;
    typeBtns[curType]->OnDone(tagDone);
    if (NewGameUI::Instance) NewGameUI::Instance->BlockClicks();
    DailyChallengeManager* const challenge = DailyChallengeManager::Instance.Get();
    if (challenge && challenge->IsChallenge()) {
        // The challenge judges the drink and plays the win or the loss itself.
        const bool won = challenge->OnCheckResult();
        if (IngameController::Instance) IngameController::Instance->SetFinish(true, won);
    } else {
        if (IngameController::Instance) IngameController::Instance->SetFinish(false, true);
        GameController::Instance->DoShowWin();
    }
    MasterControl::Instance->ShowInterstitialAd(nullptr, false, false);
    ++MasterControl::Instance->adsController->countGame;
}

void ListController::AskForAd() const {
    // Without the remote switch, play counts 0 and 1 leave here, so they neither ask for an ad nor
    // raise countGame; from 2 on they do both.
    if (!PrefInfo::usingInterFirstPlay() && PrefInfo::GetPlayTimes() < kFirstPlays) return;
    Controller::Instance->SetUseAdBreak(true);
    MasterControl::Instance->ShowInterstitialAd(nullptr, false, false);
    ++MasterControl::Instance->adsController->countGame;
}

void ListController::ActiveBtn() {
    // Reaches one tab past the open one, so that tab answers a direct tap as well as Next. On the
    // last tab this gives kLastTab + 1, which fits because maxType is compared with positions here
    // and not used as an index.
    maxType = std::max(maxType, curType + 1);
    nextBtn->interactable = true;
    if (!doneBtn->interactable) doneBtn->interactable = isDone();
}

void ListController::DeativeBtn() {
    // Without a flavour the drink cannot be finished, so once both picks are dropped, Next takes
    // the place of Done.
    PrefInfo::ClearCurId(ToInt(TypeItems::liquid));
    PrefInfo::ClearCurId(ToInt(TypeItems::toppin));
    ShowNextOrDone(false);
    // The cup's tab is still the one being chosen on, so it keeps the selecting look beside the others' done looks.
    RefreshTabs();
}

void ListController::DeActiveBtn() const {
    nextBtn->interactable = false;
    doneBtn->interactable = false;
}

void ListController::ShowNextOrDone(bool done) const {
    nextBtn->Object().SetActive(!done);
    doneBtn->Object().SetActive(done);
}

void ListController::CheckBtn() const {
    for (int i = 0; i < TabCount(); ++i) {
        const int type = typeBtns[i]->typeId;
        // A required tab is done once it has a pick, however far the player has come; another is
        // done once it has been reached. With maxType at 3, a topping tab at 2 looks done without
        // a pick, while a straw tab at 3 without one does not.
        const bool done = IsRequired(type) ? PrefInfo::GetCurID(type) >= 0 : maxType >= i;
        if (done) {
            typeBtns[i]->OnDone(tagDone);
        } else {
            typeBtns[i]->OnDeSeclect();
        }
    }
}

void ListController::RefreshTabs() const {
    CheckBtn();
    typeBtns[curType]->OnSelect(tagSelecting);
}

// The rules

bool ListController::IsRequired(int type) {
    return type == ToInt(TypeItems::cup) || type == ToInt(TypeItems::liquid) || type == ToInt(TypeItems::straw);
}

bool ListController::canNext(int index) const {
    const int type = GetTypeBtnID(index);
    return !IsRequired(type) || PrefInfo::GetCurID(type) >= 0;
}

// Whether Done is shown, which asks every tab and not just the required ones; whether it can be
// pressed is up to isDone.
bool ListController::ShowDoneBtn() const {
    return std::ranges::all_of(typeBtns, [](const Ref<slurpkin::TypeBtn>& tab) { return tab->isReady(); });
}

bool ListController::isDone() const {
    if (!doneBtn->Object().ActiveSelf()) return false;
    return std::ranges::all_of(typeBtns, [](const Ref<slurpkin::TypeBtn>& tab) {
        return !IsRequired(tab->typeId) || PrefInfo::GetCurID(tab->typeId) >= 0;
    });
}

// The class is written with its namespace, because the method TypeBtn hides its name inside this
// class.
Ref<slurpkin::TypeBtn> ListController::GetTypeBtn(int typeID) const {
    const auto found = std::ranges::find(typeBtns, typeID, &slurpkin::TypeBtn::typeId);
    return found == typeBtns.end() ? nullptr : *found;
}

int ListController::GetTypeBtnID(int index) const {
    return typeBtns.at(index)->typeId;
}

int ListController::GetIndexOfTypeBtn(const slurpkin::TypeBtn& tab) const {
    // Compares addresses, so it finds this very tab and not merely one of the same type; -1 means
    // it is not in the list.
    const auto found = std::ranges::find(typeBtns, &tab, &Ref<slurpkin::TypeBtn>::Get);
    return found == typeBtns.end() ? -1 : static_cast<int>(found - typeBtns.begin());
}

Ref<GameObject> ListController::TypeBtn(int id) const {
    const Ref<slurpkin::TypeBtn> tab = GetTypeBtn(id);
    return &(tab ? *tab : *typeBtns.front()).Object();
}

// The grid

void ListController::DoSpawn(int type) {
    fill.Restart(*this, [this, type](CancellationToken token) { return DoSpawnItem(type, token); });
}

Task<> ListController::DoSpawnItem(int type, CancellationToken token) {
    // The frame stays hidden until SetUp meets the chosen item; if that item is not shown in this
    // tab, no button wears it.
    selectFrame->SetActive(false);
    HideList();
    DataManager::Instance->ResortData(type);
    co_await Delay(kFillPauseSeconds);
    // After the click's interstitial request: the ad rules count from the moment a list opens.
    Prefs::SetDate(AdKeys::kItemListOpened, Now());

    ListDataItems& list = DataManager::Instance->GetDataList(type);
    const std::vector<ItemHandle>& items = GetListInIOS(list.data, type);
    AddressManager::Releas(spriteAtlas);
    spriteAtlas = co_await AddressManager::LoadAssync(list.atlas);
    for (int i = 0; i < std::ssize(items); ++i) {
        // Read before At, which may add the button and raise the count; a button that was already
        // there keeps the list it was given.
        const bool isNew = i >= listGo.Count();
        const Ref<ItemBtn> button = co_await listGo.At(i, itemBtn, content);
        co_await button->SetUp(items[i], spriteAtlas, isNew ? Ref(this) : nullptr);
        // A skipped item left its button off, so it costs no pause between the buttons that do
        // appear.
        if (!button->Object().ActiveSelf()) continue;
        co_await NextFrame(token);
        co_await Delay(GridFill::kStepSeconds, token);
    }
}

void ListController::RefreshList() const {
    for (const Ref<ItemBtn>& button : listGo.All()) {
        // Hidden buttons may keep the item of an earlier fill, and refreshing one could move the
        // selection frame onto a button nobody sees.
        if (button->Object().ActiveSelf()) button->Refresh();
    }
}

void ListController::HideList() const {
    listGo.HideAll();
}

// The character list of the iOS variant

std::vector<ItemHandle>& ListController::GetListInIOS(std::vector<ItemHandle>& list, int type) const {
    // With no creature in the scene the list counts as not iOS, which undoes a reorder made
    // before.
    return GetListInIOS(list, type, IngameController::Instance && IngameController::Instance->isIOS);
}

std::vector<ItemHandle>& ListController::GetListInIOS(std::vector<ItemHandle>& list, int type, bool isIOS) {
    if (type != kCharacterType || std::ssize(list) <= kMovedDefaultSlot) return list;
    bool& reordered = Use<CharacterReorder>().reordered;
    // With ids 0 a b c d 20 e f g, the swap gives 20 a b c d 0 e f g, and the rotate moves the
    // default from index 5 to 8: 20 a b c d e f g 0. The two id checks leave a list in another
    // order untouched, and the flag keeps a second call from swapping again.
    if (isIOS && !reordered && list[0]->id == 0 && list[kIOSSlot]->id == kIOSCharacter) {
        std::swap(list[0], list[kIOSSlot]);
        SetAdItem(*list[0], false);
        SetAdItem(*list[kIOSSlot], true);
        std::rotate(list.begin() + kIOSSlot, list.begin() + kIOSSlot + 1, list.begin() + kMovedDefaultSlot + 1);
        reordered = true;
    } else if (!isIOS && reordered) {
        // The same steps backwards: the flags change while the default is still at index 8, then
        // the rotate brings it from 8 back to 5 and the swap returns it to 0.
        SetAdItem(*list[0], true);
        SetAdItem(*list[kMovedDefaultSlot], false);
        std::rotate(list.begin() + kIOSSlot, list.begin() + kMovedDefaultSlot, list.begin() + kMovedDefaultSlot + 1);
        std::swap(list[0], list[kIOSSlot]);
        reordered = false;
    }
    return list;
}

}  // namespace slurpkin
