#include "app/DesktopServices.h"

#include "platform/builtin/LocalNetwork.h"
#include "platform/builtin/SettingsFile.h"
#include "platform/desktop/SystemNetwork.h"

namespace slurpkin {
namespace {

std::unique_ptr<Network> ChooseNetwork(const ServiceSettings& settings, bool offline) {
    if (offline || settings.pingHosts.front().empty()) return std::make_unique<LocalNetwork>(!offline);
    return std::make_unique<SystemNetwork>();
}

}  // namespace

DesktopServices::DesktopServices(const Options& options)
    : settings(LoadServiceSettings(options.configFolder)),
      folder(options.dataFolder.empty() ? DataFolder::DefaultPath() : options.dataFolder),
      network(ChooseNetwork(settings, options.offline)) {}

}  // namespace slurpkin
