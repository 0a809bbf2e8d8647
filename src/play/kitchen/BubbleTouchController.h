#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace slurpkin {

class BubbleControll;
class Collider;

/// The touch area over the kitchen's field. A tap anywhere picks the bubble nearest to it across the screen, so the
/// player need not hit a bubble exactly.
class BubbleTouchController final : public Component {
public:
    static void Describe(Schema<BubbleTouchController>& schema);

    /// The bubbles left, right and middle. The thresholds between them are taken from where they stand now.
    void SetBubble(std::vector<Ref<BubbleControll>> value);
    void EnableTouch();
    void DisableTouch();
    /// The bubble a tap at that world point picks: with a middle bubble out, the nearest of three bands; otherwise
    /// left or right of the screen's centre.
    BubbleControll* GetClosetBubble(Vec2 point) const;
    void OnMouseUp() override;

    float LeftX() const { return leftX; }
    float RightX() const { return rightX; }

private:
    std::vector<Ref<BubbleControll>> bubbles;
    Ref<Collider> collider;
    float leftX = 0;
    float rightX = 0;
};

}  // namespace slurpkin
