#pragma once

#include <array>
#include <string>
#include <string_view>

namespace slurpkin {

inline bool IsWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

/// The addresses, ids and keys of the outside services, as config/services.yaml gives them. The game reads them
/// through `Service<ServiceSettings>()`. An address that is not configured is empty.
struct ServiceSettings {
    /// A file of the settings' folder, or an http(s) address.
    std::string remoteConfig;

    std::array<std::string, 3> pingHosts;
    std::string plainSite;
    std::string secureSite;
    std::string timeService;

    std::string store;
    std::string socialPage;
    std::string socialDeepLink;
    std::string promotedGame;

    std::string appKey;
    std::string appOpenUnit;
    std::string nativeUnit;
    std::string collapsibleUnit;

    /// An app's page in the store; empty when no store is configured.
    std::string StorePage(std::string_view packageIdentifier) const {
        return store.empty() ? std::string() : store + "/store/apps/details?id=" + std::string(packageIdentifier);
    }
};

}  // namespace slurpkin
