#pragma once

#include <map>

#include "platform/Reminders.h"

namespace slurpkin {

/// Keeps the scheduled reminders, and a copy of them as a JSON file for whatever shows them.
class ReminderSchedule final : public Reminders {
public:
    /// Without a path there is no file.
    explicit ReminderSchedule(std::string path = {}) : path(std::move(path)) {}

    void RegisterChannel(const Channel& channel) override { channels[channel.id] = channel; }
    /// Throws when the notification's channel is not registered.
    void Schedule(int id, const Notification& notification) override;
    void CancelAll() override;

    const std::map<int, Notification>& Scheduled() const { return scheduled; }

private:
    void WriteFile() const;

    std::string path;
    std::map<std::string, Channel> channels;
    std::map<int, Notification> scheduled;
};

}  // namespace slurpkin
