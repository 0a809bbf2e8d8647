#pragma once

#include <string>
#include <vector>

namespace slurpkin {
class AssetStore;
}

namespace slurpkin::playtest {

/// Loads every asset with the game's own loader and lets each component check its data. Returns what is wrong, each
/// with its file and line. It needs a running engine.
std::vector<std::string> CheckAssets(AssetStore& assets);

}  // namespace slurpkin::playtest
