#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/AppServices.h"
#include "platform/ManualClock.h"
#include "platform/builtin/JsonRemoteConfig.h"
#include "platform/builtin/LocalNetwork.h"
#include "platform/builtin/ReminderSchedule.h"

namespace slurpkin {

/// The platform under a playtest script or a test. Its public members are what a script sets and inspects. Nothing
/// leaves the process and no thread runs, so a run repeats exactly. It may outlive several runs of the game.
class ScriptedServices {
public:
    /// What the next fetch serves.
    class Remote final : public RemoteSource {
    public:
        /// Adds the values of a JSON file. Throws when that cannot be read.
        void Serve(const std::string& path);
        void Read(Deliver deliver) override { deliver(JsonRemoteConfig::Write(values)); }

        JsonRemoteConfig::Values values;
    };

    /// Remembers what the game reports.
    class Reports final : public Analytics, public Attribution {
    public:
        struct Event {
            std::string name;
            Parameters parameters;
        };
        struct Revenue {
            Source source;
            double amount;
            std::string currency;
        };

        void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
        void LogEvent(std::string_view name, const Parameters& parameters) override;
        void TrackAdRevenue(Source source, double amount, std::string_view currency) override;
        int Count(std::string_view name) const;

        bool collecting = false;
        std::vector<Event> events;
        std::vector<Revenue> revenues;
    };

    /// A phone that remembers what it is asked to do.
    class Phone final : public Device, public Vibrator {
    public:
        Kind GetKind() const override { return kind; }
        std::string OperatingSystem() const override { return operatingSystem; }
        void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
        bool IsAppInstalled(const std::string&) const override { return false; }

        bool HasVibrator() override { return true; }
        void Vibrate(int) override { ++vibrations; }
        void Vibrate(const std::vector<int>&, int) override { ++vibrations; }
        void Play(Impact) override { ++vibrations; }
        void Cancel() override {}

        Kind kind = Kind::Android;
        std::string operatingSystem = "Scripted";
        std::vector<std::string> openedUrls;
        int vibrations = 0;
    };

    /// The save is that SQLite file, or without one is kept in memory.
    explicit ScriptedServices(const std::string& saveFile = {});
    ~ScriptedServices();
    ScriptedServices(const ScriptedServices&) = delete;
    ScriptedServices& operator=(const ScriptedServices&) = delete;

    ServiceSettings settings{.store = "https://store.example",
                             .socialPage = "https://social.example/slurpkin",
                             .promotedGame = "example.promoted"};
    /// The program advances it with each frame.
    ManualClock clock;
    std::unique_ptr<Preferences> preferences;
    LocalNetwork network;
    Remote remote;
    Reports reports;
    ReminderSchedule reminders;
    Phone phone;
    AdScript ads = AdScript::Unattended();
    /// In a folder of its own, which goes with it.
    PictureFolders pictures;

private:
    std::string folder;
    AppServices services{
        {settings, clock, *preferences, network, remote, reports, reports, reminders, phone, phone, ads, pictures}};
};

}  // namespace slurpkin
