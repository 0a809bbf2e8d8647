#pragma once

#include <cstddef>

#include "platform/Analytics.h"
#include "platform/Attribution.h"

namespace slurpkin {

/// Analytics and attribution as a file of JSON lines. A full file becomes `<path>.1`, replacing the one before. A line
/// that cannot be written is dropped.
class EventJournal final : public Analytics, public Attribution {
public:
    static constexpr std::size_t kDefaultMaxBytes = 1 << 20;

    explicit EventJournal(std::string path, std::size_t maxBytes = kDefaultMaxBytes)
        : path(std::move(path)), maxBytes(maxBytes) {}

    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void LogEvent(std::string_view name, const Parameters& parameters) override;
    void TrackAdRevenue(Source source, double amount, std::string_view currency) override;

private:
    void Append(std::string_view service, std::string_view name, const Parameters& parameters) const;

    std::string path;
    std::size_t maxBytes;
    bool collecting = false;
};

}  // namespace slurpkin
