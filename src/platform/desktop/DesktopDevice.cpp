/*
 * Answers questions about the device through SDL, hands links to the desktop and only logs those
 * that fail to open, and reports no app as installed but the game itself.
 */
#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>

#include "platform/AppInfo.h"
#include "platform/Log.h"

namespace slurpkin {

std::string DesktopDevice::OperatingSystem() const {
    return SDL_GetPlatform();
}

void DesktopDevice::OpenUrl(const std::string& url) {
    if (url.empty()) {
        Log::Warning("A link was not opened: the settings give no address for it.");
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("Cannot open {}: {}", url, SDL_GetError());
    }
}

bool DesktopDevice::IsAppInstalled(const std::string& packageIdentifier) const {
    return packageIdentifier == kPackageIdentifier;
}

}  // namespace slurpkin
