#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/panels/NewPanel.h"
#include "daily/wheels/SpinControlIOS.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"

namespace slurpkin {

class Animator;
class Button;
class RowController;
class Skeleton;
class Text;

/// The lucky spin: a slot machine of three reels or, in its other presentation, a wheel of eight. A spin costs a
/// ticket or, without one, a video, and pays one of five tiers: three of coins, one of tickets and one of an item.
/// Without tickets a free one comes half an hour after the last ticket spin.
///
/// A prize holds values, so it is paid even when the panel has gone before it lands.
class NewSpinPanel final : public NewPanel<NewSpinPanel> {
public:
    enum class RewardSpinType { coin, ticket, item };

    /// A tier of prizes. Its place in the table decides what it pays; the type only names it.
    struct RewardSpin {
        static void Describe(Schema<RewardSpin>& schema);

        RewardSpinType type = RewardSpinType::coin;
        int amount = 0;
        int percent = 0;
    };

    static void Describe(Schema<NewSpinPanel>& schema);

    static constexpr int kTiers = 5;
    static constexpr int kTicketTier = 3;
    static constexpr int kItemTier = 4;
    static constexpr int kItemSlots = 7;
    static constexpr int kReels = 3;
    /// The tier that a roll of 0 to 99 draws from a table; what the percents leave goes to tier 0.
    static int TierAtRoll(const std::vector<RewardSpin>& tiers, int roll);

    void Check() const override;
    void SetUp();
    void Update() override;
    void OnDestroy() override;
    void DelayCanClick() { canClick = true; }
    void OnClickSpin();
    void OnClickClose();
    void OnBack() override { OnClickClose(); }

    void OnFinishRow();
    void OnFinishSpin();
    void PlayFinishWheel();
    const Sprite& GetRandomSprite() const;
    const Sprite& GetResultSprite(int id) const;

private:
    void SetUpForPlatform();
    void SetButtonSpin();
    void DoSpin();
    int GetRandomDataID();
    void SetRandomResult(int id);
    const Sprite& GetSprite(int prizeData);
    const Sprite& ItemSprite(int slot) const;
    void OnRewardSpin();
    void ShowTicketEffect();
    void EndSpin();
    /// Item-type pictures, different and at random, leaving out one.
    std::vector<SlotReward> ItemSlots(int count, const Sprite* without) const;
    Task<> DelayCanClickAfter(float seconds);
    Task<> PayTickets(int amount);
    void CheckFreeTicket();
    static void PayWithoutPanel(const std::vector<RewardSpin>& tiers, int tier, int itemSlot);

    std::vector<RewardSpin> data;
    bool isWheel = false;
    std::vector<Ref<RowController>> rows;
    Ref<GameObject> limitUnder;
    Ref<SpinControlIOS> spinCtrl;
    Ref<GameObject> reels;
    Sprite coinSprite, ticketSprite;
    Sprite cupSprite, toppinSprite, monsterSprite, flavourSprite, tableSprite, bgSprite, strawSprite;
    Ref<Button> spinBtn;
    Ref<GameObject> freeSpin;
    Ref<GameObject> adSpin;
    Ref<GameObject> adIcon;
    Ref<GameObject> ticketIcon;
    Ref<GameObject> ticketEffect;
    Ref<Text> resText;
    Ref<Text> timeText;
    Ref<Skeleton> anim;
    Ref<Animator> ani;
    AudioClip spinClip, doneWheel, smallWin, bigWin;
    Color normalColor;
    Color finishColor;

    static constexpr std::array<std::string_view, 3> normalText = {"Good Luck!", "Hit it!", "Go all in!"};
    static constexpr std::array<std::string_view, kTiers> finishText = {"Gold", "Rich!", "Jackpot!", "Lucky day!",
                                                                        "Big Win!"};

    bool canClick = false;
    bool isClickedSpin = false;
    /// A spin is under way, from the press until its prize has been handed on.
    bool isSpinning = false;
    int curRewardID = -1;
    int itemID = -1;
    int finishRow = 0;
    std::vector<Sprite> resulSprite;
};

constexpr auto EnumNames(NewSpinPanel::RewardSpinType /*type*/) {
    return std::to_array<std::string_view>({"coin", "ticket", "item"});
}

}  // namespace slurpkin
