#pragma once

#include <map>
#include <optional>

#include "platform/RemoteConfig.h"
#include "platform/RemoteSource.h"

namespace slurpkin {

/// Remote values from one JSON object of texts, numbers and booleans. It keeps no cache: every fetch reads the source,
/// and fails while the device is offline.
class JsonRemoteConfig final : public RemoteConfig {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// None when the text is not a JSON object. Booleans become "1" and "0"; lists, objects and nulls are left out.
    static std::optional<Values> Parse(const std::string& json);
    static std::string Write(const Values& values);

    explicit JsonRemoteConfig(RemoteSource& source) : source(source) {}

    Answer<DependencyStatus> CheckDependencies() override;
    Answer<FetchStatus> Fetch(TimeSpan cacheExpiration) override;
    Answer<bool> Activate() override;
    std::string GetString(std::string_view key) const override;

private:
    RemoteSource& source;
    Answer<Values> fetched;
    Values active;
};

}  // namespace slurpkin
