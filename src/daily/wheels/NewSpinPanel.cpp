/*
 * Runs the lucky spin, shown either as a wheel or as three reels, over one table of five prize
 * tiers. A press is paid for by a ticket or a video, and DoSpin draws the prize before anything
 * moves, so the motion only reveals it. The wheel or the rows report back when they stop, and
 * OnRewardSpin pays. Three fields tie this together: canClick admits one press at a time,
 * isSpinning marks a spin under way, and curRewardID holds a drawn prize still to be paid, or -1.
 */
#include "daily/wheels/NewSpinPanel.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "core/kit/Click.h"
#include "core/kit/EffectManager.h"
#include "core/kit/MixArray.h"
#include "core/kit/Navigation.h"
#include "core/kit/TimeText.h"
#include "core/kit/WeightedDraw.h"
#include "core/saved/PrefInfo.h"
#include "core/services/FireBaseManager.h"
#include "core/services/GrantAfterVideo.h"
#include "core/session/GameController.h"
#include "core/wallet/CoinManager.h"
#include "core/wallet/FlyReward.h"
#include "daily/NoVideoAnswer.h"
#include "daily/wheels/RowController.h"
#include "engine/anim/Animator.h"
#include "engine/assets/DataNode.h"
#include "engine/scene/Input.h"
#include "engine/scene/Random.h"
#include "engine/scene/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "pet/home/Home.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"
#include "play/result/NewResultPanel.h"

namespace slurpkin {
namespace {

constexpr std::string_view kFirstSpinKey = "FirstNewSpin";
constexpr float kOpenClickDelay = 1;
// How long the ticket effect shows before the tickets are added.
constexpr float kTicketSeconds = 2;
constexpr float kIdleAfterSeconds = 4;
constexpr float kFreeTicketMinutes = 30;
constexpr float kWinSoundTime = 0.1f;
constexpr float kCoinVolume = 0.5f;
constexpr int kTrack = 0;
/// Coin icons that fly for each coin tier.
constexpr std::array<int, 3> kCoinIcons = {5, 15, 25};
constexpr int kWheelItems = 4;

// The lower bound matters: curRewardID is -1 between spins, and that must not index kCoinIcons.
bool IsCoinTier(int tier) {
    return tier >= 0 && tier < NewSpinPanel::kTicketTier;
}

}  // namespace

SLURPKIN_COMPONENT(NewSpinPanel);

void NewSpinPanel::RewardSpin::Describe(Schema<RewardSpin>& schema) {
    schema.Field("type", &RewardSpin::type);
    schema.Field("amount", &RewardSpin::amount);
    schema.Field("percent", &RewardSpin::percent);
}

void NewSpinPanel::Describe(Schema<NewSpinPanel>& schema) {
    schema.Base<Panel>();
    schema.Field("data", &NewSpinPanel::data);
    schema.Field("isWheel", &NewSpinPanel::isWheel);
    schema.Field("rows", &NewSpinPanel::rows);
    schema.Field("limitUnder", &NewSpinPanel::limitUnder);
    schema.Field("spinCtrl", &NewSpinPanel::spinCtrl);
    schema.Field("reels", &NewSpinPanel::reels);
    schema.Field("coinSprite", &NewSpinPanel::coinSprite);
    schema.Field("ticketSprite", &NewSpinPanel::ticketSprite);
    schema.Field("cupSprite", &NewSpinPanel::cupSprite);
    schema.Field("toppinSprite", &NewSpinPanel::toppinSprite);
    schema.Field("monsterSprite", &NewSpinPanel::monsterSprite);
    schema.Field("flavourSprite", &NewSpinPanel::flavourSprite);
    schema.Field("tableSprite", &NewSpinPanel::tableSprite);
    schema.Field("bgSprite", &NewSpinPanel::bgSprite);
    schema.Field("strawSprite", &NewSpinPanel::strawSprite);
    schema.Field("spinBtn", &NewSpinPanel::spinBtn);
    schema.Field("freeSpin", &NewSpinPanel::freeSpin);
    schema.Field("adSpin", &NewSpinPanel::adSpin);
    schema.Field("adIcon", &NewSpinPanel::adIcon);
    schema.Field("ticketIcon", &NewSpinPanel::ticketIcon);
    schema.Field("ticketEffect", &NewSpinPanel::ticketEffect);
    schema.Field("resText", &NewSpinPanel::resText);
    schema.Field("timeText", &NewSpinPanel::timeText);
    schema.Field("anim", &NewSpinPanel::anim);
    schema.Field("ani", &NewSpinPanel::ani);
    schema.Field("spinClip", &NewSpinPanel::spinClip);
    schema.Field("doneWheel", &NewSpinPanel::doneWheel);
    schema.Field("smallWin", &NewSpinPanel::smallWin);
    schema.Field("bigWin", &NewSpinPanel::bigWin);
    schema.Field("normalColor", &NewSpinPanel::normalColor);
    schema.Field("finishColor", &NewSpinPanel::finishColor);
    schema.Action("OnClickSpin", &NewSpinPanel::OnClickSpin);
    schema.Action("OnClickClose", &NewSpinPanel::OnClickClose);
}

// Tiers index the table directly, and OnFinishRow waits for a fixed number of rows, so with a row
// too few a spin would never end.
void NewSpinPanel::Check() const {
    if (data.size() != kTiers) throw DataError("the lucky spin has five tiers");
    if (rows.size() != kReels) throw DataError("the lucky spin has three reels");
    anim->RequireAnimations({"idle", "spin", "spin_loop", "stop", "win", "win_big", "jackpot"});
}

// A roll that no entry covers falls back to tier 0, a coin prize.
int NewSpinPanel::TierAtRoll(const std::vector<RewardSpin>& tiers, int roll) {
    return EntryAtRoll(tiers, roll).value_or(0);
}

// Opening

void NewSpinPanel::SetUp() {
    // Both looks share this one panel, so the parts of the unused look are switched off here.
    spinBtn->interactable = true;
    reels->SetActive(!isWheel);
    spinCtrl->Object().SetActive(isWheel);
    anim->SetSkin(isWheel ? "wheel" : "reels");
    SetUpForPlatform();
    SetButtonSpin();
    resText->color = normalColor;
    resText->SetText(std::string(Random::Pick(normalText)));
    if (Home::Instance) Home::Instance->Deactive();
    Show();
    StartTask(DelayCanClickAfter(kOpenClickDelay));
}

Task<> NewSpinPanel::DelayCanClickAfter(float seconds) {
    co_await Delay(seconds);
    DelayCanClick();
}

// The wheel at rest shows the three coin tiers, the ticket and four different random items, eight
// places in all. The reels just set up each row.
void NewSpinPanel::SetUpForPlatform() {
    if (!isWheel) {
        for (const Ref<RowController>& row : rows) row->SetUp();
        return;
    }
    const std::vector<SlotReward> items = ItemSlots(kWheelItems, nullptr);
    std::vector<SlotReward> list;
    list.reserve(kTicketTier + 1 + items.size());
    for (int tier = 0; tier < kTicketTier; ++tier) list.push_back({coinSprite, data[tier].amount});
    list.push_back({ticketSprite, data[kTicketTier].amount});
    list.insert(list.end(), items.begin(), items.end());
    spinCtrl->SetUp(list);
}

// Tickets are what the wallet calls gems. OnClickSpin goes by which icon is active, so this choice
// also decides how the next spin is paid for.
void NewSpinPanel::SetButtonSpin() {
    const bool tickets = CoinManager::Instance->currentGem() > 0;
    freeSpin->SetActive(tickets);
    ticketIcon->SetActive(tickets);
    adSpin->SetActive(!tickets);
    adIcon->SetActive(!tickets);
}

// The free ticket

void NewSpinPanel::Update() {
    // Only a player without tickets sees the video button, so the free ticket is looked for only
    // then.
    if (adSpin->ActiveSelf()) CheckFreeTicket();
    // Once a spin was pressed, holding Space leaves as Close does, and like Close only while nothing turns.
    if (isClickedSpin && Input::SpaceHeld()) OnClickClose();
}

// Runs each frame while no ticket is left. A ticket spent at 10:00 brings the next at 10:30; until
// then the text counts down. The claimed flag is set as the ticket is added, so one wait gives one
// ticket, and spending a ticket clears it again.
void NewSpinPanel::CheckFreeTicket() {
    const DateTime last = DateTime::Parse(PrefInfo::GetNewLastSpinTime()).value_or(DateTime{});
    const DateTime next = last.AddMinutes(kFreeTicketMinutes);
    if (next > Now()) {
        timeText->Object().SetActive(true);
        timeText->SetText("Next free spin available after: " + MinutesSeconds(next - Now()));
        return;
    }
    if (!PrefInfo::IsClaimedReward()) {
        PrefInfo::SetClaimedReward(true);
        CoinManager::Instance->AddGem(1);
    }
    SetButtonSpin();
    timeText->Object().SetActive(false);
}

// Spinning

void NewSpinPanel::OnClickSpin() {
    // This takes the click, and each way out has to give it back: a refused or unanswered video,
    // the paid prize, or the last line here.
    if (!ClickOnce(canClick)) return;
    isClickedSpin = true;
    if (adIcon->ActiveSelf()) {
        // Close stays blocked while the video plays and the reels turn, so that its prize is not forfeited.
        const Ref<NewSpinPanel> self = this;
        isSpinning = true;
        // The prize table is copied into the callback because the panel may be gone when the video
        // ends. The prize is then drawn and paid with no spin to show, and -1 leaves the item kind
        // to chance.
        GrantAfterVideo(
            [self, tiers = data] {
                if (self) {
                    self->DoSpin();
                } else {
                    PayWithoutPanel(tiers, TierAtRoll(tiers, Random::Range(0, kWholePercent)), -1);
                }
            },
            "RewardAd_Spin",
            [self] {
                if (!self) return;
                self->isSpinning = false;
                self->canClick = true;
            });
        // The first function holds once the panel has gone or DoSpin has drawn a prize; otherwise
        // the second unlocks the buttons.
        OnNoVideoAnswer([self] { return !self || self->curRewardID >= 0; },
                        [self] {
                            self->isSpinning = false;
                            self->canClick = true;
                        });
        return;
    }
    // The half hour for the next free ticket counts from this spin, and clearing the flag lets
    // CheckFreeTicket pay it.
    if (ticketIcon->ActiveSelf()) {
        PrefInfo::SetNewLastSpinTime();
        CoinManager::Instance->AddGem(-1);
        if (PrefInfo::IsClaimedReward()) PrefInfo::SetClaimedReward(false);
        DoSpin();
        FireBaseManager::LogEvent("Free_Spin");
        return;
    }
    canClick = true;
}

// The very first spin always gives an item. The saved key makes that happen once, and later spins
// follow the table's percentages.
int NewSpinPanel::GetRandomDataID() {
    if (Prefs::GetInt(kFirstSpinKey) == 0) {
        Prefs::SetInt(kFirstSpinKey, 1);
        return kItemTier;
    }
    return TierAtRoll(data, Random::Range(0, kWholePercent));
}

void NewSpinPanel::DoSpin() {
    isSpinning = true;
    resText->color = resText->color.WithAlpha(0);
    ani->SetEnabled(false);
    // Both are cleared together, so an item kind left from an earlier spin cannot be paid for this
    // one.
    itemID = curRewardID = -1;
    finishRow = 0;
    spinBtn->interactable = false;
    const int prize = GetRandomDataID();
    if (isWheel) {
        curRewardID = prize;
        // The prize goes in first, so index 0 stands for it in the shuffle below. GetSprite also
        // draws the item kind when the prize is an item.
        std::vector<SlotReward> list = {{GetSprite(prize), data[prize].amount}};
        for (int tier = 0; tier < kItemTier; ++tier) {
            if (tier != prize) list.push_back({IsCoinTier(tier) ? coinSprite : ticketSprite, data[tier].amount});
        }
        const Sprite prizeSprite = list.front().sprite;
        // The other coin and ticket tiers are in by now: a ticket prize makes 1 + 3 = 4 entries,
        // an item prize 1 + 4 = 5. Items fill the rest, leaving out the prize's own sprite so that
        // a won item appears once.
        for (const SlotReward& item : ItemSlots(SpinControlIOS::kSlots - static_cast<int>(list.size()), &prizeSprite))
            list.push_back(item);
        // Shuffled, the prize's new place is the result.
        std::vector<int> order(list.size());
        for (int i = 0; i < static_cast<int>(order.size()); ++i) order[i] = i;
        // If the order comes out as 2, 0, 1 for three entries, entry 0 lands in place 1, and the
        // wheel is told to stop there.
        MixArray::Shuffle(order);
        std::vector<SlotReward> shuffled;
        int result = 0;
        for (int i = 0; i < static_cast<int>(order.size()); ++i) {
            shuffled.push_back(list[order[i]]);
            if (order[i] == 0) result = i;
        }
        spinCtrl->StartSpin(shuffled, result);
        anim->SetAnimation(kTrack, "spin", true);
    } else {
        anim->SetAnimation(kTrack, "spin", false);
        // Queued behind the single "spin"; OnFinishRow looks for this loop by name.
        anim->AddAnimation(kTrack, "spin_loop", true);
        for (const Ref<RowController>& row : rows) row->DoMove(*limitUnder);
        SetRandomResult(prize);
    }
    PlaySound(spinClip);
}

// The order of this list is the meaning of itemID: the same number picks the picture here and the
// kind to unlock when paid, so both must change together. The clamp keeps a stray slot inside the
// list.
const Sprite& NewSpinPanel::ItemSprite(int slot) const {
    const Sprite* sprites[kItemSlots] = {&cupSprite,   &toppinSprite, &monsterSprite, &flavourSprite,
                                         &tableSprite, &bgSprite,     &strawSprite};
    return *sprites[std::clamp(slot, 0, kItemSlots - 1)];
}

// Gives up to count different items in random order, or fewer if the list runs out. With one of
// the seven left out and four asked for, it takes four of six.
std::vector<SlotReward> NewSpinPanel::ItemSlots(int count, const Sprite* without) const {
    std::vector<int> slots;
    for (int slot = 0; slot < kItemSlots; ++slot) {
        if (without == nullptr || ItemSprite(slot) != *without) slots.push_back(slot);
    }
    MixArray::Shuffle(slots);
    std::vector<SlotReward> list;
    for (int i = 0; i < count && i < static_cast<int>(slots.size()); ++i) list.push_back({ItemSprite(slots[i]), 1});
    return list;
}

// For an item this draws a new itemID at each call, so call it once per spin; a second call would
// pay another item than the one shown.
const Sprite& NewSpinPanel::GetSprite(int prizeData) {
    if (IsCoinTier(prizeData)) return coinSprite;
    if (prizeData == kTicketTier) return ticketSprite;
    itemID = Random::Range(0, kItemSlots);
    return ItemSprite(itemID);
}

// A coin tier shows one coin more than its number: tier 0 gives one coin and two other pictures,
// tier 2 gives three coins. Fillers are never coins, or the reels would show a higher tier than
// the one paid. Tickets and items fill all three reels alike.
void NewSpinPanel::SetRandomResult(int id) {
    curRewardID = id;
    resulSprite.clear();
    if (IsCoinTier(id)) {
        for (int i = 0; i <= id; ++i) resulSprite.push_back(coinSprite);
        while (static_cast<int>(resulSprite.size()) < kReels) {
            // Anything but a coin: the ticket or one of the seven items.
            const int pick = Random::Range(0, kItemSlots + 1);
            resulSprite.push_back(pick == kItemSlots ? ticketSprite : ItemSprite(pick));
        }
        MixArray::Shuffle(resulSprite);
    } else if (id == kTicketTier) {
        resulSprite.assign(kReels, ticketSprite);
    } else {
        itemID = Random::Range(0, kItemSlots);
        resulSprite.assign(kReels, ItemSprite(itemID));
    }
}

// Nine equal places: 0 to 6 are the items, 7 the coin and 8 the ticket.
const Sprite& NewSpinPanel::GetRandomSprite() const {
    const int pick = Random::Range(0, kItemSlots + 2);
    if (pick == kItemSlots) return coinSprite;
    if (pick == kItemSlots + 1) return ticketSprite;
    return ItemSprite(pick);
}

const Sprite& NewSpinPanel::GetResultSprite(int id) const {
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const Sprite none;
    return id >= 0 && id < static_cast<int>(resulSprite.size()) ? resulSprite[id] : none;
}

void NewSpinPanel::PlayFinishWheel() {
    PlaySound(doneWheel);
}

// The end of a spin

void NewSpinPanel::OnFinishRow() {
    // Each row calls this once as it stops. The first to stop turns the loop into "stop", and
    // later ones find another animation playing and leave it. The third resets the count and ends
    // the spin.
    ++finishRow;
    if (anim->CurrentAnimation(kTrack) == "spin_loop") anim->SetAnimation(kTrack, "stop", false);
    if (finishRow < kReels) return;
    finishRow = 0;
    EndSpin();
}

void NewSpinPanel::OnFinishSpin() {
    EndSpin();
}

void NewSpinPanel::EndSpin() {
    SetButtonSpin();
    ani->SetEnabled(true);
    // The button looks ready again here, but presses are still ignored until OnRewardSpin or the
    // payment it starts sets canClick.
    spinBtn->interactable = true;
    OnRewardSpin();
}

void NewSpinPanel::OnRewardSpin() {
    const int tier = std::clamp(curRewardID, 0, kTiers - 1);
    if (!isWheel) {
        resText->SetText(std::string(finishText[tier]));
        resText->color = finishColor;
    }
    // The top coin tier, tickets and items all count as big wins.
    const bool big = tier >= 2;
    if (big) {
        PlaySound(bigWin);
        GameController::PlayVibration(1);
        if (EffectManager::Instance) EffectManager::Instance->PlayFireWork();
        PlaySound(SFX::firework);
    } else {
        PlaySound(smallWin, 1, kWinSoundTime);
        GameController::PlayVibration(0);
    }
    const Ref<NewSpinPanel> self = this;
    // The prizes release the panel at different times: coins at once, tickets when PayTickets has
    // waited, and an item when its unlocking calls back.
    if (IsCoinTier(tier)) {
        canClick = true;
        isSpinning = false;
        FlyCoins(kCoinIcons[tier], &Object(), data[tier].amount);
    } else if (tier == kTicketTier) {
        ShowTicketEffect();
        StartDetached(PayTickets(data[tier].amount));
    } else {
        isSpinning = false;
        DataManager::Instance->UnlockRandomItem(itemID < 0 ? 0 : itemID, [self] {
            if (self) self->canClick = true;
        });
    }
    const char* win = big ? (isWheel ? "win_big" : "jackpot") : "win";
    anim->SetAnimation(kTrack, win, true);
    anim->AddAnimation(kTrack, "idle", true, kIdleAfterSeconds);
    // Marks the prize as dealt with. While tickets wait to be paid isSpinning is still true, and
    // without this OnDestroy would pay them a second time.
    curRewardID = -1;
}

void NewSpinPanel::ShowTicketEffect() {
    ticketEffect->SetActive(true);
}

Task<> NewSpinPanel::PayTickets(int amount) {
    // Taken before the wait, since the panel may be destroyed during it and its members must not
    // be touched until this is checked.
    const Ref<NewSpinPanel> self = this;
    co_await Delay(kTicketSeconds);
    // The tickets are paid whether or not the panel is still there.
    PlaySound(SFX::coinSFX, kCoinVolume);
    CoinManager::Instance->AddGem(amount);
    if (!self) co_return;
    self->SetButtonSpin();
    self->canClick = true;
    self->isSpinning = false;
    self->ticketEffect->SetActive(false);
}

// Uses only its arguments, so it works with no panel at all. A negative slot means no item was
// drawn yet, and one is picked here.
void NewSpinPanel::PayWithoutPanel(const std::vector<RewardSpin>& tiers, int tier, int itemSlot) {
    if (IsCoinTier(tier)) {
        FlyCoins(kCoinIcons[tier], nullptr, tiers[tier].amount);
    } else if (tier == kTicketTier) {
        CoinManager::Instance->AddGem(tiers[tier].amount);
    } else {
        DataManager::Instance->UnlockRandomItem(itemSlot < 0 ? Random::Range(0, kItemSlots) : itemSlot, [] {});
    }
}

void NewSpinPanel::OnDestroy() {
    // A spin that was paid for still pays when the panel goes before it stops.
    if (isSpinning && curRewardID >= 0) PayWithoutPanel(data, curRewardID, itemID);
}

// Closing

void NewSpinPanel::OnClickClose() {
    // Shares canClick with the spin button, so closing is refused from the press until the prize
    // is settled.
    if (!ClickOnce(canClick)) return;
    Close();
    // A result panel that exists gets its clicks back; otherwise the home, put away in SetUp, has
    // to return.
    if (NewResultPanel::Instance) {
        NewResultPanel::Instance->SetCanClick(true);
    } else {
        ReturnToHome();
    }
}

}  // namespace slurpkin
