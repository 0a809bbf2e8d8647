#pragma once

#include "engine/scene/Component.h"

namespace slurpkin {

/// Fades a part of the interface, or takes it away from the pointer, as a whole.
class CanvasGroup final : public Component {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    /// The object's own alpha, which tweens and animators also drive.
    float Alpha() const { return Object().alpha; }
    void SetAlpha(float alpha) { Object().alpha = alpha; }

    /// When off, no control inside answers.
    bool interactable = true;
    /// When off, the pointer passes through everything inside.
    bool blocksRaycasts = true;
};

}  // namespace slurpkin
