#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace slurpkin {

class Image;
class Text;
struct Promotion;

/// A house ad in the strip at the bottom of the screen. The collapsible one is taller and can be folded away to the
/// standard height; even unfolded it stays within the strip.
class HouseBannerView final : public Component {
public:
    static void Describe(Schema<HouseBannerView>& schema);

    void SetUp(const Promotion& promotion, bool collapsible);
    void OnClick() const;
    void OnClickCollapse();

    std::function<void()> clicked;

private:
    Ref<Image> card;
    Ref<Image> icon;
    Ref<Text> headline;
    Ref<Text> body;
    Ref<GameObject> collapseButton;
    float height = 0;
    float unfoldedHeight = 0;
};

}  // namespace slurpkin
