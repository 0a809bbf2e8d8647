#pragma once

#include <string>

namespace slurpkin {

/// Where the game's read-only files are, whatever the working directory: `share/slurpkin` beside the folder of the
/// running program. It holds `assets`, `baked` and `config`.
const std::string& ShareFolder();

}  // namespace slurpkin
