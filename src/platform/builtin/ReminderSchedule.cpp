/*
 * Holds reminders by id in memory and rewrites the whole JSON file after each one that is
 * scheduled. Cancelling all of them removes the file instead of writing an empty list.
 */
#include "platform/builtin/ReminderSchedule.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace slurpkin {

void ReminderSchedule::Schedule(int id, const Notification& notification) {
    // Checked before anything changes. Channels are never removed, so the lookup by `at` in
    // `WriteFile` finds every scheduled one.
    if (!channels.contains(notification.channelId)) throw std::invalid_argument("no channel " + notification.channelId);
    scheduled[id] = notification;
    // If this throws, the reminder stays in `scheduled` and the file keeps its former content.
    WriteFile();
}

void ReminderSchedule::CancelAll() {
    scheduled.clear();
    if (!path.empty()) std::filesystem::remove(path);
}

void ReminderSchedule::WriteFile() const {
    if (path.empty()) return;
    nlohmann::ordered_json list;
    for (const auto& [id, notification] : scheduled) {
        list.push_back({{"id", id},
                        {"time", notification.fireTime.ToIsoString()},
                        {"channel", channels.at(notification.channelId).name},
                        {"title", notification.title},
                        {"text", notification.text}});
    }

    // Written beside it and then renamed, so that a reader never sees half a file.
    const std::string unfinished = path + ".unfinished";
    std::ofstream file(unfinished);
    file << list.dump(2) << '\n';
    // Closing flushes the stream, so the check below also catches a write that fails only at the
    // end.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + unfinished);
    std::filesystem::rename(unfinished, path);
}

}  // namespace slurpkin
