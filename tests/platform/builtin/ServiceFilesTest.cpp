/*
 * Runs the settings loader, the event journal and the reminder schedule against real files in a
 * temporary folder. The tests write or trigger a file, then compare its raw text or the error it
 * causes. The fixed clock of the device makes written times predictable, so a journal line can be
 * compared whole.
 */
#include <gtest/gtest.h>

#include "engine/assets/DataNode.h"
#include "platform/TempFolder.h"
#include "platform/TestDevice.h"
#include "platform/builtin/EventJournal.h"
#include "platform/builtin/ReminderSchedule.h"
#include "platform/builtin/SettingsFile.h"

namespace slurpkin {
namespace {

class ServiceFilesTest : public testing::Test, protected TestDevice {
protected:
    TempFolder folder;
};

TEST_F(ServiceFilesTest, BadSettingsNameTheirLine) {
    const std::string hosts = "remoteConfig: a.json\nprobes:\n  hosts: [a, b, c]\n";
    const std::pair<std::string, int> cases[] = {
        {"remoteConfig: ftp://127.0.0.1/a.json", 1},
        {"remoteConfig: a.json\nlinsk: {}", 2},
        {"remoteConfig: a.json\nlinks:\n  store: --help", 3},
        {"remoteConfig: a.json\nprobes:\n  hosts: [a, b]", 3},
        {hosts + "  plainSite: http://a\n  secureSite: http://b", 5},
    };
    for (const auto& [text, line] : cases) {
        folder.Write("services.yaml", text);
        try {
            LoadServiceSettings(folder.Path());
            // Reached only when loading threw nothing; an exception of another type escapes the
            // handler and fails the test too.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const DataError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(folder.File("services.yaml:") + std::to_string(line)))
                << error.what();
        }
    }
}

TEST_F(ServiceFilesTest, JournalKeepsParametersInOrderAndStaysUnderItsCap) {
    EventJournal journal(folder.File("events"), 500);
    // Collection is still off here, so this event must be missing from the whole-file comparison
    // below.
    journal.LogEvent("too_early", {});
    journal.SetCollectionEnabled(true);
    journal.LogEvent("paid", {{"value", 0.5}, {"currency", "\"USD\""}});
    EXPECT_EQ(folder.Read("events"), R"({"time":"2026-03-10T12:00:00Z","service":"analytics","event":"paid",)"
                                     R"("parameters":{"value":0.5,"currency":"\"USD\""}})"
                                     "\n");

    // A hundred lines of about 70 bytes make some 7000, far over the cap of 500. The newest must
    // survive, and the file with its one predecessor may hold twice the cap.
    for (int count = 0; count < 100; ++count) journal.LogEvent("event" + std::to_string(count), {});
    EXPECT_TRUE(folder.Read("events").ends_with("event99\"}\n"));
    EXPECT_LE(folder.Read("events").size() + folder.Read("events.1").size(), 1000U);
}

TEST_F(ServiceFilesTest, ReminderFileFollowsTheSchedule) {
    ReminderSchedule reminders(folder.File("reminders"));
    reminders.RegisterChannel({.id = "game"});
    reminders.Schedule(0, {"Replaced", "", Now(), "game"});
    // The same first argument, 0, makes this one take the place of the reminder before it.
    reminders.Schedule(0, {"Thirsty!", "", Now(), "game"});
    EXPECT_EQ(folder.Read("reminders").find("Replaced"), std::string::npos);
    EXPECT_NE(folder.Read("reminders").find("Thirsty!"), std::string::npos);
    reminders.CancelAll();
    EXPECT_EQ(folder.Read("reminders"), "");
}

}  // namespace
}  // namespace slurpkin
