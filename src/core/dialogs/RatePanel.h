#pragma once

#include <array>

#include "core/panels/Panel.h"
#include "engine/render/Sprite.h"

namespace slurpkin {

class Button;
class Image;

/// Asks for one to five stars. Five lead on to the store.
class RatePanel final : public Panel {
public:
    static inline Ref<RatePanel> Instance;
    static void Describe(Schema<RatePanel>& schema);

    static void OpenStorePage();

    void PostInit() override { Instance = this; }
    void SetUp();
    void Close() override;

    /// Lights the stars up to that index; -1 is none.
    void SetStar(int index);
    void RateNow();
    void Later() { Close(); }

private:
    static constexpr int kStars = 5;

    std::array<Ref<Image>, kStars> starImgs;
    Sprite starActiveSprite;
    Sprite starDeactiveSprite;
    /// The empty fifth star.
    Sprite starDeactivesSprite2;
    Ref<Button> rateBtn;
    Ref<Image> rateBtnImg;
    Sprite canRateImg;
    Sprite notRateImg;
    Ref<GameObject> hand;
    Ref<GameObject> endHand;

    int currentStar = 0;
};

}  // namespace slurpkin
