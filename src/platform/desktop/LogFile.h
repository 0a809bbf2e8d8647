#pragma once

#include <cstddef>
#include <string>

#include "platform/Log.h"

namespace slurpkin {

/// Sends the log to `slurpkin.log` in a folder for as long as it lives, and trouble to the terminal as well. A full
/// file becomes `slurpkin.1.log`, replacing the one before. A folder that cannot be written costs only the file.
class LogFile {
public:
    static constexpr std::size_t kDefaultMaxBytes = 1 << 20;

    explicit LogFile(const std::string& folder, std::size_t maxBytes = kDefaultMaxBytes);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

private:
    Log::Sink previous;
};

}  // namespace slurpkin
