/*
 * Builds the platform for a player on a desktop, choosing the network and the picture folders from
 * the options and the environment. Members are built in the header's order, so settings and folder
 * are ready for those that read them, and services comes last.
 */
#include "app/DesktopServices.h"

#include <cstdlib>
#include <filesystem>

#include "platform/builtin/LocalNetwork.h"
#include "platform/builtin/SettingsFile.h"
#include "platform/desktop/SystemNetwork.h"

namespace slurpkin {
namespace {

std::unique_ptr<Network> ChooseNetwork(const ServiceSettings& settings, bool offline) {
    // LocalNetwork gets false when offline play was asked for, and true when only the first ping
    // host is empty.
    if (offline || settings.pingHosts.front().empty()) return std::make_unique<LocalNetwork>(!offline);
    return std::make_unique<SystemNetwork>();
}

/// The player's pictures, where the desktop keeps them.
std::string PicturesFolder() {
    // Only an absolute path is accepted from the variable; otherwise it is Pictures under HOME, or
    // under the working folder without HOME.
    if (const char* named = std::getenv("XDG_PICTURES_DIR"); named != nullptr && *named == '/') return named;
    const char* home = std::getenv("HOME");
    return (std::filesystem::path(home != nullptr ? home : ".") / "Pictures").string();
}

}  // namespace

DesktopServices::DesktopServices(const Options& options)
    : settings(LoadServiceSettings(options.configFolder)),
      folder(options.dataFolder.empty() ? DataFolder::DefaultPath() : options.dataFolder),
      network(ChooseNetwork(settings, options.offline)) {
    pictures = {.temporary = folder.File("cache"), .pictures = PicturesFolder()};
}

}  // namespace slurpkin
