#pragma once

#include <memory>
#include <string>

#include "app/AppServices.h"
#include "platform/builtin/EventJournal.h"
#include "platform/builtin/ReminderSchedule.h"
#include "platform/desktop/AddressedSource.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/LogFile.h"
#include "platform/desktop/RumbleVibrator.h"
#include "platform/desktop/SqlitePreferences.h"
#include "platform/desktop/SystemClock.h"

namespace slurpkin {

/// The platform as a player has it: the system's clock, and the save, the log and the services' files in the data
/// folder. It must outlive the game that runs on it.
class DesktopServices {
public:
    struct Options {
        /// Empty for the usual place.
        std::string dataFolder;
        std::string configFolder;
        bool offline = false;
    };

    /// Throws, with one line for the player, when the settings are bad, the save cannot be read, or another game
    /// holds the data folder.
    explicit DesktopServices(const Options& options);
    ~DesktopServices() { preferences.Flush(); }

private:
    ServiceSettings settings;
    DataFolder folder;
    LogFile log{folder.Path()};
    SystemClock clock;
    SqlitePreferences preferences{folder.File("prefs.db")};
    std::unique_ptr<Network> network;
    AddressedSource remoteSource{settings.remoteConfig};
    EventJournal journal{folder.File("events.jsonl")};
    ReminderSchedule reminders{folder.File("reminders.json")};
    DesktopDevice device;
    RumbleVibrator vibrator;
    AdScript ads;
    PictureFolders pictures;
    AppServices services{{settings, clock, preferences, *network, remoteSource, journal, journal, reminders, device,
                          vibrator, ads, pictures}};
};

}  // namespace slurpkin
