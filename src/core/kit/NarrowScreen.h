#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"

namespace slurpkin {

/// The strip along the bottom edge that every screen leaves to the banner, in canvas units.
constexpr float kBannerStrip = 150;

/// Screens taller than 9:16 have less than the full width for a panel.
inline bool IsNarrowScreen() {
    constexpr float kNarrowAspect = 0.56f;
    return Screen::Aspect() < kNarrowAspect;
}

/// Gives a panel's body that scale on a narrow screen. A body that stands on the bottom edge, laid out to leave the
/// banner's strip free, stands on the strip's height of what it no longer covers, so the strip stays free.
inline void FitNarrowScreen(GameObject& body, float scale) {
    if (!IsNarrowScreen()) return;
    body.SetLocalScale(scale);
    if (body.Pivot().y == 0) body.SetAnchoredPosition({body.AnchoredPosition().x, kBannerStrip * (1 - scale)});
}

}  // namespace slurpkin
