#pragma once

#include "engine/render/Picture.h"

namespace slurpkin {

/// The screen as the scene stands now. It is drawn afresh, not read from the window, so neither letterbox bars nor
/// other windows nor a lowered resolution show in it. In a program that cannot draw, the picture is transparent.
Picture CaptureScreen();

/// A rectangle of the screen, given in screen pixels from the bottom left, at `scale` picture pixels to each of them.
/// Throws when that leaves no pixel.
Picture CaptureScreen(const Rect& region, float scale = 1);

}  // namespace slurpkin
