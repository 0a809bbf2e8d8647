#pragma once

namespace slurpkin {

/// Remembers the days on which the game ran without internet, numbered from its first start, until they can be
/// reported.
class OfflineDays {
public:
    /// Notes today as day 0, unless there is one already.
    static void SetLastDayLogin();
    static void AddTrackingDay();
    /// Reports the noted days and forgets them.
    static void DoTracking();
};

}  // namespace slurpkin
