#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/panels/NewPanel.h"
#include "engine/render/Sprite.h"

namespace slurpkin {

class Animator;
class Button;
class Image;
class Text;

/// The special gift: three cards. The first turns over at once; one video turns over the other two and pays them.
class SpecialGiftPanel final : public NewPanel<SpecialGiftPanel> {
public:
    static void Describe(Schema<SpecialGiftPanel>& schema);
    static constexpr int kCards = 3;

    /// `amout3` is the third prize's amount, `amout1` the first's in gems (0 when it is an item).
    void SetUp(const std::vector<Sprite>& sprites, std::function<void()> rewardAc, int amout3, int amout1);

    void OnClickWatchAd();
    void OnClickClose();
    void OnReward();

private:
    Task<> DelayShowFirstGift();
    Task<> RevealRest();
    void Reveal(int card);

    std::array<Ref<Image>, kCards> prizeImgs;
    std::array<Ref<Animator>, kCards> prizeFronts;
    Ref<Text> amountText1;
    Ref<Text> amountText3;
    Ref<Button> btn;
    // What the pet says: of the video, and once it is watched, its thanks.
    Ref<GameObject> hint;
    Ref<GameObject> thanks;
    bool canClick = false;
    std::function<void()> rewardAc;
    /// The first card's gems, paid as it turns over.
    int firstGems = 0;
    float firstDelay = 0.5f;
};

}  // namespace slurpkin
