/*
 * Reads remote values in two steps: `Fetch` parses the source's document into `fetched`, and
 * `Activate` moves the result into `active`, the only map that `GetString` reads. Values that
 * arrive thus stay unseen until they are activated.
 */
#include "platform/builtin/JsonRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Network.h"
#include "platform/Services.h"

namespace slurpkin {

std::optional<JsonRemoteConfig::Values> JsonRemoteConfig::Parse(const std::string& json) {
    const auto document = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) return std::nullopt;

    Values values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) values[key] = value.get<std::string>();
        // Numbers are kept as their JSON text, so 0.5 becomes "0.5". Strings are taken with `get`
        // above, as `dump` would leave them in quotes.
        if (value.is_number()) values[key] = value.dump();
        if (value.is_boolean()) values[key] = value.get<bool>() ? "1" : "0";
    }
    return values;
}

std::string JsonRemoteConfig::Write(const Values& values) {
    return nlohmann::json(values).dump();
}

Answer<DependencyStatus> JsonRemoteConfig::CheckDependencies() {
    return Answer<DependencyStatus>::Given(DependencyStatus::Available);
}

Answer<FetchStatus> JsonRemoteConfig::Fetch(TimeSpan /*cacheExpiration*/) {
    if (!Service<Network>().IsReachable()) return Answer<FetchStatus>::Given(FetchStatus::Failure);

    Answer<FetchStatus> status;
    // A fresh answer, so that `Activate` does not take an earlier fetch for this one. An offline
    // call returns before this and leaves the earlier values in place.
    fetched = {};
    // The callback may run on another thread, so it works on its captured answers and not on the
    // members.
    source.Read([status, fetched = fetched](const std::optional<std::string>& document) {
        const std::optional<Values> values = document ? Parse(*document) : std::nullopt;
        if (document && !values) Log::Warning("The remote values are not a JSON object.");
        // Given before `status`, so that whoever sees `Success` can activate the values at once.
        if (values) fetched.Give(*values);
        status.Give(values ? FetchStatus::Success : FetchStatus::Failure);
    });
    return status;
}

Answer<bool> JsonRemoteConfig::Activate() {
    // Keeps the current values while no fetch has delivered any.
    active = fetched.ValueOr(active);
    return Answer<bool>::Given(fetched.IsDone());
}

std::string JsonRemoteConfig::GetString(std::string_view key) const {
    const auto found = active.find(key);
    return found != active.end() ? found->second : std::string();
}

}  // namespace slurpkin
