#pragma once

#include "engine/scene/Component.h"

namespace slurpkin {

/// Keeps a stretched rectangle clear of the screen's notch.
class SafeAreaHandler final : public Component {
public:
    void Start() override;
    void Update() override { Object().SetOffsets(offsets); }

private:
    Rect offsets;
};

}  // namespace slurpkin
