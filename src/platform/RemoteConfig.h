#pragma once

#include <string>
#include <string_view>

#include "platform/Answer.h"
#include "platform/DateTime.h"

namespace slurpkin {

enum class DependencyStatus { Available, UnavailableOther };
enum class FetchStatus { Success, Failure, Pending };

/// The service that holds the game's tuning values. No call blocks.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    /// Whether this service, and the analytics that come with it, can run on the device.
    virtual Answer<DependencyStatus> CheckDependencies() = 0;
    /// Gets the values, unless those fetched before are younger than `cacheExpiration`.
    virtual Answer<FetchStatus> Fetch(TimeSpan cacheExpiration) = 0;
    /// Makes the fetched values the ones that `GetString` reads. Answers whether there were any.
    virtual Answer<bool> Activate() = 0;
    /// Empty for a key that the service did not send.
    virtual std::string GetString(std::string_view key) const = 0;
};

}  // namespace slurpkin
