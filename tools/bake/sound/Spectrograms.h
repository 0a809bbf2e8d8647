#pragma once

#include <span>
#include <string>

#include "bake/pictures/Bitmap.h"

namespace slurpkin::bake {

/// Bakes the named clips of a bank (all, when none is named) and draws each for a person to judge: its outline above
/// its spectrum from 60 Hz to 16 kHz, under its name, length, peak and loudness.
Bitmap Spectrograms(const Path& bank, std::span<const std::string> names);

}  // namespace slurpkin::bake
