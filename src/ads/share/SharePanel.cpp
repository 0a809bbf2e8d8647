/*
 * Runs the panel in which the player picks a character and a pose for a card and shares a picture
 * of it. SetUp reads the saved choice, fills the row of characters and starts the fill of the row
 * of poses. A tap on a character refills only the poses, while a tap on a pose pays for it if
 * needed, saves it and changes the card. The buttons reach the panel through SharePanel::Instance
 * and take their selection frames from it. The rows fill over several frames, so canClick, isSpawn
 * and loadRequests keep taps and fills from getting mixed up.
 */
#include "ads/share/SharePanel.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "ads/share/SharedManager.h"
#include "core/dialogs/MessagePanel.h"
#include "core/kit/Click.h"
#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/services/FireBaseManager.h"
#include "core/services/GrantAfterVideo.h"
#include "core/services/MasterControl.h"
#include "core/wallet/CoinManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "play/drink/IngameController.h"
#include "play/drink/NewGameUI.h"

namespace slurpkin {
namespace {

/// The character's item type in the saved choices.
constexpr int kMonsterType = 6;
/// Below this width over height the lists are made smaller, so that they fit beside the card.
constexpr float kNarrowAspect = 0.55f;
// Applied to both axes of scrollView by PostInit. A 1080 by 2400 screen has an aspect of 0.45 and
// gets it; 1080 by 1920 gives 0.5625 and keeps full size.
constexpr float kNarrowScale = 0.9f;
// The pauses between the steps of filling the lists, so that the buttons pop in one after another.
constexpr float kScrollbarSettleSeconds = 0.35f;
constexpr float kBeforeAnimButtonsSeconds = 0.05f;
// Spent after each button, hidden ones included, so a row of ten buttons takes about a second to
// fill.
constexpr float kBetweenAnimButtonsSeconds = 0.1f;

// Names a character in analytics events. A type without a skin name falls back to its number, so
// type 12 gives "12" and the event can still be told apart; without an IngameController the name
// is empty.
std::string UpperSkinName(int characterType) {
    std::string name;
    if (IngameController::Instance) {
        try {
            name = IngameController::Instance->GetSkinName(characterType);
        } catch (const std::out_of_range&) {
            name = std::to_string(characterType);
        }
    }
    // The parameter is an unsigned char because std::toupper is undefined for negative values,
    // which a plain char can hold for letters outside ASCII.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

// Gives an empty string, not a number, when there is no name: SetSkin takes that as a sign to
// leave the present skin on.
std::string SkinName(int characterType) {
    if (!IngameController::Instance) return {};
    try {
        return IngameController::Instance->GetSkinName(characterType);
    } catch (const std::out_of_range&) {
        return {};
    }
}

}  // namespace

SLURPKIN_COMPONENT(CharacterBtn);
SLURPKIN_COMPONENT(AnimBtn);
SLURPKIN_COMPONENT(SharePanel);

// Character buttons

void CharacterBtn::Describe(Schema<CharacterBtn>& schema) {
    schema.Field("mainIcon", &CharacterBtn::mainIcon);
    schema.Field("frame", &CharacterBtn::frame);
    schema.Action("OnClick", &CharacterBtn::OnClick);
}

// The entry is a position in the share data, not a character type. It comes back through OnClick
// to OnClickChar, which loads the poses at that same position.
void CharacterBtn::SetUp(int entry, const Sprite& sprite, bool isSelect) {
    id = entry;
    mainIcon->sprite = sprite;
    isSelect ? OnSelect() : OnDeSelect();
    Object().SetActive(true);
}

void CharacterBtn::OnSelect() {
    if (SharePanel::Instance) frame->overrideSprite = SharePanel::Instance->selectCharSprite;
}

void CharacterBtn::OnDeSelect() {
    frame->overrideSprite = {};
}

void CharacterBtn::OnClick() {
    if (SharePanel::Instance) SharePanel::Instance->OnClickChar(id);
}

// Pose buttons

void AnimBtn::Describe(Schema<AnimBtn>& schema) {
    schema.Field("mainIcon", &AnimBtn::mainIcon);
    schema.Field("frame", &AnimBtn::frame);
    schema.Field("adsIcon", &AnimBtn::adsIcon);
    schema.Field("coinObj", &AnimBtn::coinObj);
    schema.Field("lockObj", &AnimBtn::lockObj);
    schema.Field("priceText", &AnimBtn::priceText);
    schema.Action("OnClick", &AnimBtn::OnClick);
}

// The item is copied first because SetLock decides everything from `data`. Show comes last, so the
// button appears with its lock, price and frame already in their final state.
void AnimBtn::SetUp(int curId, int curType, const AnimItems& item, const SpriteAtlas& atlas) {
    data = item;
    mainIcon->sprite = atlas.GetSprite(data.iconName);
    SetLock(curId, curType);
    Show();
}

void AnimBtn::SetLock(int curID, int curType) {
    if (data.isUnlock()) {
        // An unlocked pose shows neither price, and is chosen for free.
        lockObj->SetActive(false);
        adsIcon->SetActive(false);
        coinObj->SetActive(false);
        // Both id and type have to match, since poses of different characters can share an id.
        curID == data.id&& curType == data.type ? OnSelect() : OnDeSelect();
        return;
    }
    OnDeSelect();
    lockObj->SetActive(true);
    if (data.isCoin) {
        adsIcon->SetActive(false);
        coinObj->SetActive(true);
        priceText->SetText(data.price);
    } else if (data.isAds) {
        adsIcon->SetActive(true);
        coinObj->SetActive(false);
    }
}

void AnimBtn::OnSelect() {
    if (SharePanel::Instance) frame->overrideSprite = SharePanel::Instance->selectAnimSprite;
}

void AnimBtn::OnDeSelect() {
    frame->overrideSprite = {};
}

// The way to pay follows the icon that SetLock left showing, so the player is charged by what the
// button displays. With everything unlocked, or this pose already bought, the click goes straight
// to the choice.
void AnimBtn::OnClick() {
    if (MasterControl::IsUnlockAll() || data.isUnlock()) return DoOnClick();
    if (adsIcon->ActiveSelf()) {
        // The video can outlast the button, so the callback holds a Ref and tests it before use
        // rather than capturing `this`.
        const Ref<AnimBtn> self = this;
        const std::string event =
            fmt::format("RewardAds_ShareMonster_{}_{}", UpperSkinName(data.type), FireBaseManager::GetLevel(data.id));
        GrantAfterVideo(
            [self] {
                if (self) self->DoOnClick();
            },
            event);
    } else if (coinObj->ActiveSelf()) {
        CoinManager& wallet = *CoinManager::Instance;
        // A balance equal to the price is enough: 100 coins buy a pose for 100, while 99 only open
        // the message and leave both the wallet and the lock as they were.
        if (wallet.currentCoin() < data.price) {
            PanelManager::Open<MessagePanel>(std::string("You dont have enough coin!"), std::string("MESSAGE"), false,
                                             std::function<void()>{});
            return;
        }
        wallet.AddCoin(-data.price);
        DoOnClick();
    }
}

// The end of every path through OnClick, paid or free. The pose must be unlocked before
// OnClickAnim is called, because that leads to SetAnimation, which gives the selected frame only
// to unlocked buttons. The saved id and type are what LoadDataAnim reads later to mark this pose
// again when its row is refilled.
void AnimBtn::DoOnClick() {
    data.SetUnlock();
    adsIcon->SetActive(false);
    coinObj->SetActive(false);
    lockObj->SetActive(false);
    PrefInfo::SetCurSelcetAnimID(data.id);
    PrefInfo::SetCurSelcetAnimType(data.type);
    if (SharePanel::Instance) SharePanel::Instance->OnClickAnim(data.type, data.id);
}

// The panel

void SharePanel::AnimState::Describe(Schema<AnimState>& schema) {
    schema.Required("animationName", &AnimState::animationName);
    schema.Field("stopTime", &AnimState::stopTime);
}

// The skeleton and shareRect are required because the code uses them without a test; cardView,
// scrollView, firstShare, the scrollbars and the arrow images may be absent and are tested first.
// OnClickAnim is not among the actions, as the pose buttons call it directly.
void SharePanel::Describe(Schema<SharePanel>& schema) {
    schema.Base<Panel>();
    schema.Field("data", &SharePanel::data);
    schema.Required("monsterIconAsset", &SharePanel::monsterIconAsset);
    schema.Field("animState", &SharePanel::animState);
    schema.Required("skeleton", &SharePanel::skeleton);
    schema.Required("shareRect", &SharePanel::shareRect);
    schema.Field("cardView", &SharePanel::cardView);
    schema.Field("scrollView", &SharePanel::scrollView);
    schema.Field("scrollType", &SharePanel::scrollType);
    schema.Field("scrollAnim", &SharePanel::scrollAnim);
    schema.Field("charBtns", &SharePanel::charBtns);
    schema.Field("animBtns", &SharePanel::animBtns);
    schema.Field("firstShare", &SharePanel::firstShare);
    schema.Field("selectCharSprite", &SharePanel::selectCharSprite);
    schema.Field("selectAnimSprite", &SharePanel::selectAnimSprite);
    schema.Field("leftImg", &SharePanel::leftImg);
    schema.Field("rigthImg", &SharePanel::rigthImg);
    schema.Field("activeColor", &SharePanel::activeColor);
    schema.Field("deActiveColor", &SharePanel::deActiveColor);
    schema.Field("speedMove", &SharePanel::speedMove);
    schema.Action("SetUp", &SharePanel::SetUp);
    schema.Action("OnClickChar", &SharePanel::OnClickChar);
    schema.Action("OnClickShare", &SharePanel::OnClickShare);
    schema.Action("OnClickClose", &SharePanel::OnClickClose);
    schema.Action("MoveLeft", &SharePanel::MoveLeft);
    schema.Action("MoveRight", &SharePanel::MoveRight);
    schema.Action("StopMove", &SharePanel::StopMove);
}

void SharePanel::PostInit() {
    NewPanel::PostInit();
    if (scrollView && Camera::Main().Aspect() < kNarrowAspect) scrollView->SetLocalScale(Vec2(kNarrowScale));
}

// Starts the panel from the saved choices. The type is written to the preferences before
// selectType is read back, so the pose selection belongs to the character in use. Clicks stay off
// until SetUpCharBtn has filled the row of characters.
void SharePanel::SetUp() {
    type = PrefInfo::GetCurID(kMonsterType);
    PrefInfo::SetCurSelcetAnimType(type);
    selectID = PrefInfo::GetCurSelcetAnimID();
    selectType = PrefInfo::GetCurSelcetAnimType();
    canClick = false;
    if (firstShare) firstShare->SetActive(SharedManager::FirstShareUnpaid());
    StartRoutine(SetSkin(type));
    StartRoutine(SetUpCharBtn(GetIndexByType(type)));
    SetAnimation(selectID);
}

// Finds the position of a character in the share data by the type of its first pose. Entries
// without poses are passed over, and an unknown type gives 0, the first entry.
int SharePanel::GetIndexByType(int characterType) const {
    const std::vector<DataAnim>& entries = data.DATA();
    for (size_t entry = 0; entry < entries.size(); ++entry) {
        if (!entries[entry].items.empty() && entries[entry].items.front().type == characterType)
            return static_cast<int>(entry);
    }
    return 0;
}

int SharePanel::GetMonsterID(int entry) const {
    const std::vector<DataAnim>& entries = data.DATA();
    if (entry < 0 || static_cast<size_t>(entry) >= entries.size() || entries[entry].items.empty()) return 0;
    // The pictures are numbered one above the type: an entry whose first pose has type 4 uses
    // "monster_5_i". The 0 returned above stands for an entry that is out of range or has no
    // poses.
    return entries[entry].items.front().type + 1;
}

Task<> SharePanel::SetSkin(int characterType) {
    const std::string skin = SkinName(characterType);
    if (skin.empty() || skeleton->FindSkin(skin) == nullptr) co_return;
    skeleton->SetSkin(skin);
    co_return;
}

// Plays a pose in a loop and moves the selected frame to its button. An index outside animState
// leaves the running animation alone, but the time scale and the frames are still updated.
void SharePanel::SetAnimation(int animation) {
    // A pose that was held still lets go for the next one.
    doStopAnim.Stop();
    // FreezeAfter leaves the scale at 0 once it has held a pose, and without this the next
    // animation would stand still.
    skeleton->timeScale = 1;
    if (animation >= 0 && static_cast<size_t>(animation) < animState.size()) {
        skeleton->SetAnimation(0, animState[animation].animationName, true);
    }
    for (const Ref<AnimBtn>& button : animBtns) {
        if (!button) continue;
        button->IsID(animation) && button->data.isUnlock() ? button->OnSelect() : button->OnDeSelect();
    }
}

Task<> SharePanel::SetUpCharBtn(int entry) {
    // Started and not awaited, so the poses fill while the character pictures are still loading.
    StartRoutine(LoadDataAnim(entry));
    monsterIconAtlas = co_await LoadAtlas(monsterIconAsset);
    const int sprites = monsterIconAtlas.SpriteCount();
    const int shown = std::min(sprites, static_cast<int>(data.DATA().size()));
    // This must not be awaited: it waits for the scrollbar to become active, which on a hidden
    // panel happens only after the Show further down.
    StartRoutine(SetScrollbarCharacter(CharacterRowValue(entry, sprites)));
    for (size_t i = 0; i < charBtns.size(); ++i) {
        const int index = static_cast<int>(i);
        if (index >= shown) {
            charBtns[i]->Object().SetActive(false);
            continue;
        }
        const Sprite sprite = monsterIconAtlas.GetSprite(fmt::format("monster_{}_i", GetMonsterID(index)));
        // An entry whose picture is missing from the atlas is not set up, and its button stays as
        // it was.
        if (sprite) charBtns[i]->SetUp(index, sprite, index == entry);
    }
    if (!Object().ActiveSelf()) Show();
    canClick = true;
}

float SharePanel::CharacterRowValue(int entry, int sprites) {
    // A row of one character has nowhere to scroll.
    if (sprites <= 1) return 0;
    // With 13 pictures, entry 3 gives 3 / 12 = 0.25 and entry 12 gives 1. The clamp covers an
    // entry beyond the last picture.
    return Clamp01(static_cast<float>(entry) / static_cast<float>(sprites - 1));
}

Task<> SharePanel::SetScrollbarCharacter(float value) {
    if (!scrollType) co_return;
    // The routine keeps its own Ref, and the wait also ends when the bar is gone, so it cannot
    // wait forever on a destroyed scrollbar.
    const Ref<Scrollbar> bar = scrollType;
    co_await WaitUntil([bar] { return !bar || bar->Object().ActiveInHierarchy(); });
    // The row lays its buttons out first; a value set before would be measured against an empty row.
    co_await Delay(kScrollbarSettleSeconds);
    if (bar) bar->SetValue(value);
}

Task<> SharePanel::ResetScrollbarAnim() {
    if (!scrollAnim) co_return;
    const Ref<Scrollbar> bar = scrollAnim;
    co_await WaitUntil([bar] { return !bar || bar->Object().ActiveInHierarchy(); });
    if (bar) bar->SetValue(1);
}

// Fills the row of poses for one entry, one fill at a time. If a second and a third tap arrive
// while the first fill runs, both wait for isSpawn to clear; the second then finds loadRequests at
// 3 instead of its own 2 and leaves, and the third goes on.
Task<> SharePanel::LoadDataAnim(int entry) {
    if (hasSource) source.Cancel();
    // The latest tap wins: the fill that runs stops, and this one starts once it has.
    const int request = ++loadRequests;
    if (isSpawn) co_await WaitUntil([this] { return !isSpawn; });
    if (request != loadRequests) co_return;
    isSpawn = true;
    StartRoutine(ResetScrollbarAnim());
    for (size_t i = 0; i < charBtns.size(); ++i) {
        static_cast<int>(i) == entry ? charBtns[i]->OnSelect() : charBtns[i]->OnDeSelect();
    }
    selectID = PrefInfo::GetCurSelcetAnimID();
    selectType = PrefInfo::GetCurSelcetAnimType();
    // A cancelled source stays cancelled, so each fill needs a new one.
    source = CancellationSource();
    hasSource = true;
    try {
        // Cancelling ends the fill with an exception. It is caught here so that isSpawn is cleared
        // below; otherwise every later request would wait without end.
        co_await SetUpAnimBtn(entry, selectID, selectType, source.Token());
    } catch (const Cancelled&) {
    }
    isSpawn = false;
}

// Shows the poses one after another. The row is hidden before the entry is checked, so an entry
// out of range leaves it empty.
Task<> SharePanel::SetUpAnimBtn(int entry, int curId, int curType, CancellationToken token) {
    HideAll();
    co_await Delay(kBeforeAnimButtonsSeconds, token);
    if (entry < 0 || static_cast<size_t>(entry) >= data.DATA().size()) co_return;
    const DataAnim& poses = data.DATA()[entry];
    monsterAnimAtlas = co_await LoadAtlas(poses.atlast);
    // The atlas load does not take the token, so a tap made during the load is noticed only here,
    // before any button is set up for the earlier character.
    token.ThrowIfCancelled();
    // An atlas may hold more pictures than the entry has poses, or fewer.
    const size_t shown = std::min(static_cast<size_t>(monsterAnimAtlas.SpriteCount()), poses.items.size());
    for (size_t i = 0; i < animBtns.size(); ++i) {
        if (i < shown) {
            animBtns[i]->SetUp(curId, curType, poses.items[i], monsterAnimAtlas);
        } else {
            animBtns[i]->Hide();
        }
        co_await Delay(kBetweenAnimButtonsSeconds, token);
    }
}

void SharePanel::HideAll() {
    for (const Ref<AnimBtn>& button : animBtns) button->Hide();
}

// Browsing characters leaves the card alone; its skin changes only here, once a pose of another
// character is chosen.
void SharePanel::OnClickAnim(int characterType, int animation) {
    if (!Click(canClick)) return;
    if (characterType != type) {
        type = characterType;
        StartRoutine(SetSkin(type));
    }
    SetAnimation(animation);
    FireBaseManager::LogEvent(
        fmt::format("SHARE_SELECT_{}_{}", UpperSkinName(characterType), FireBaseManager::GetLevel(animation)));
}

void SharePanel::OnClickChar(int entry) {
    if (!Click(canClick)) return;
    StartRoutine(LoadDataAnim(entry));
}

// Begins scrolling the row of characters for as long as the arrow is held: Update moves the bar
// each frame until StopMove, which also turns clicks and the arrow colours back on.
void SharePanel::StartMove(int direction) {
    if (!ClickOnce(canClick)) return;
    isMoving = true;
    dir = direction;
    Image* pressed = direction < 0 ? leftImg.Get() : rigthImg.Get();
    if (pressed != nullptr) pressed->color = deActiveColor;
}

void SharePanel::StopMove() {
    canClick = true;
    isMoving = false;
    if (leftImg) leftImg->color = activeColor;
    if (rigthImg) rigthImg->color = activeColor;
}

void SharePanel::Update() {
    if (isMoving && scrollType) {
        // Scaling by the frame time makes the speed independent of the frame rate: at a speedMove
        // of 0.5 the bar crosses the whole row in two seconds.
        scrollType->SetValue(std::clamp(scrollType->Value() + Time::DeltaTime() * speedMove * dir, 0.f, 1.f));
    }
}

void SharePanel::OnClickShare() {
    // One picture at a time: the panel closes once the sheet has answered, whatever the answer.
    if (!SharedManager::Instance || !ClickOnce(canClick)) return;
    // The card leans for the panel; the picture shows it upright.
    if (cardView) cardView->SetLocalRotation(0);
    SharedManager::Instance->Shared(*shareRect);
}

void SharePanel::OnClickClose() {
    if (!Click(canClick)) return;
    Close();
}

// A new hold replaces the one still waiting, so two holds never compete for the time scale.
void SharePanel::StopAnim(float timeRequire) {
    doStopAnim.Stop();
    doStopAnim = StartRoutine(FreezeAfter(timeRequire));
}

Task<> SharePanel::FreezeAfter(float timeRequire) {
    const Ref<Skeleton> view = skeleton;
    co_await WaitUntil([view, timeRequire] { return !view || view->AnimationTime(0) > timeRequire; });
    if (view) view->timeScale = 0;
}

void SharePanel::Deactive() {
    if (NewGameUI::Instance) NewGameUI::Instance->ShowAgain();
    NewPanel::Deactive();
}

// Routines stop before the atlases are let go, so no fill goes on with an empty one. Resetting the
// saved pose makes the next SetUp begin with kFirstAnimation; the type of -1 is replaced there by
// the current character.
void SharePanel::Destroy() {
    StopAllRoutines();
    if (hasSource) source.Cancel();
    monsterAnimAtlas = {};
    monsterIconAtlas = {};
    PrefInfo::SetCurSelcetAnimID(kFirstAnimation);
    PrefInfo::SetCurSelcetAnimType(-1);
    NewPanel::Destroy();
}

}  // namespace slurpkin
