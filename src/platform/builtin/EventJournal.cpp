/*
 * Turns analytics events and ad revenue into JSON records and appends them to one file through
 * `Append`, which also rolls a full file over. The file is opened anew for each record, so no
 * handle is held between calls.
 */
#include "platform/builtin/EventJournal.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/Clock.h"

namespace slurpkin {

void EventJournal::LogEvent(std::string_view name, const Parameters& parameters) {
    // The switch covers analytics alone; ad revenue is recorded whatever its state.
    if (collecting) Append("analytics", name, parameters);
}

void EventJournal::TrackAdRevenue(Source source, double amount, std::string_view currency) {
    const char* sourceName = source == Source::AdMediation ? "ad_mediation" : "mobile_ads";
    Append("attribution", "ad_revenue",
           {{"source", sourceName}, {"amount", amount}, {"currency", std::string(currency)}});
}

void EventJournal::Append(std::string_view service, std::string_view name, const Parameters& parameters) const {
    using Json = nlohmann::ordered_json;
    Json record = {{"time", UtcNow().ToIsoString() + "Z"}, {"service", service}, {"event", name}};
    for (const Parameter& parameter : parameters) {
        std::visit([&](const auto& value) { record["parameters"][parameter.name] = value; }, parameter.value);
    }
    // Without an indent the record stays on one line, and invalid UTF-8 is replaced instead of
    // throwing.
    const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // With a limit of 1000, a file of 950 bytes and a line of 60 roll over first. A missing file
    // sets `error`, skips this and is created below.
    if (!error && size + line.size() > maxBytes) {
        std::filesystem::rename(path, path + ".1", error);
        if (error) return;
    }
    std::ofstream(path, std::ios::app) << line;
}

}  // namespace slurpkin
