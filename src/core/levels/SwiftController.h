#pragma once

#include "engine/ui/Control.h"

namespace slurpkin {

/// The level select's swipe: a stroke of more than 0.8 world units turns a page, leftwards to the next one. A stroke
/// that starts on a level's button takes over from it once it moves.
class SwiftController final : public Control {
public:
    /// How far a stroke must go, in world units.
    static constexpr float kTurnDistance = 0.8f;

    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp() override;

    bool isClick = false;
    /// The pointer's world x at touch-down.
    float prevPos = 0;
    /// The last stroke's length.
    float offsetX = 0;

private:
    float lastPos = 0;
};

}  // namespace slurpkin
