#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"

namespace slurpkin {

/// Screens taller than 9:16 have less than the full width for a panel.
inline bool IsNarrowScreen() {
    constexpr float kNarrowAspect = 0.56f;
    return Screen::Aspect() < kNarrowAspect;
}

/// Gives a panel's body that scale on a narrow screen.
inline void FitNarrowScreen(GameObject& body, float scale) {
    if (IsNarrowScreen()) body.SetLocalScale(scale);
}

}  // namespace slurpkin
