#pragma once

#include <string>

namespace slurpkin {

/// What the game knows about the device it runs on, and its way out to other apps.
class Device {
public:
    enum class Kind { Android, IPhone, Other };

    virtual ~Device() = default;

    virtual Kind GetKind() const = 0;
    virtual std::string OperatingSystem() const = 0;
    /// Hands the link to the browser or the store. An empty one, which is a link left out of the settings, is ignored.
    virtual void OpenUrl(const std::string& url) = 0;
    /// May throw.
    virtual bool IsAppInstalled(const std::string& packageIdentifier) const = 0;
};

}  // namespace slurpkin
