/*
 * Derives the folder once from the executable's own path: `/opt/game/bin/run` gives
 * `/opt/game/share/slurpkin`.
 */
#include "platform/ShareFolder.h"

#include <filesystem>

namespace slurpkin {

const std::string& ShareFolder() {
    static const std::string folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "slurpkin";
    return folder;
}

}  // namespace slurpkin
