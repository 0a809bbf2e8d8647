#pragma once

#include <memory>

#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Network.h"
#include "platform/Preferences.h"
#include "platform/Reminders.h"
#include "platform/RemoteSource.h"
#include "platform/ServiceSettings.h"
#include "platform/Vibrator.h"
#include "platform/builtin/ads/AdScript.h"
#include "platform/builtin/share/HouseShareSheet.h"

namespace slurpkin {

/// The wiring of every platform service, the same for a player and under a script. It is given what touches the world
/// outside the process, adds the built-in services on top, and provides them all for as long as it lives.
class AppServices {
public:
    struct Outside {
        ServiceSettings& settings;
        Clock& clock;
        Preferences& preferences;
        Network& network;
        RemoteSource& remoteSource;
        Analytics& analytics;
        Attribution& attribution;
        Reminders& reminders;
        Device& device;
        Vibrator& vibrator;
        const AdScript& ads;
        const PictureFolders& pictures;
    };

    explicit AppServices(const Outside& outside);
    ~AppServices();

private:
    struct Wiring;
    std::unique_ptr<Wiring> wiring;
};

}  // namespace slurpkin
