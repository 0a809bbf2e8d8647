#pragma once

#include "platform/Device.h"

namespace slurpkin {

/// A desktop computer that presents itself as a phone, so that the game asks for consent as it would there.
class DesktopDevice final : public Device {
public:
    Kind GetKind() const override { return Kind::Android; }
    std::string OperatingSystem() const override;
    void OpenUrl(const std::string& url) override;
    bool IsAppInstalled(const std::string& packageIdentifier) const override;
};

}  // namespace slurpkin
