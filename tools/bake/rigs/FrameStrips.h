#pragma once

#include <span>
#include <string>

#include "bake/rigs/RigPainter.h"

namespace slurpkin::bake {

/// Labelled frames of a rig for a person to judge, all at one zoom. `skins` are separated by commas. For each of them,
/// an animation ("idle", "idle+emo/shy") gives a row of frames over its length, and a moment ("win@0.4") one frame.
/// Without animations, all of the rig's are shown.
Bitmap FrameStrips(RigPainter& painter, std::string_view skins, std::span<const std::string> animations);

}  // namespace slurpkin::bake
