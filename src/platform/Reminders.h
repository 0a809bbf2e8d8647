#pragma once

#include <string>

#include "platform/DateTime.h"

namespace slurpkin {

/// The device's local notifications. Every call may throw.
class Reminders {
public:
    enum class Importance { Low, Default, High };

    struct Channel {
        std::string id;
        std::string name;
        Importance importance = Importance::Default;
        std::string description;
    };

    struct Notification {
        std::string title;
        std::string text;
        DateTime fireTime;
        std::string channelId;
    };

    virtual ~Reminders() = default;

    virtual void RegisterChannel(const Channel& channel) = 0;
    /// Replaces a notification that has the same id.
    virtual void Schedule(int id, const Notification& notification) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace slurpkin
