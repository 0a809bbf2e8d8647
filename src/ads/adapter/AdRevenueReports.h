#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "platform/AdRevenue.h"

namespace slurpkin {

/// Ad revenue on its way to the analytics and attribution services. It waits here until there is a level session to
/// credit it to.
class AdRevenueReports {
public:
    /// The banner's revenue belongs to no level, so it need not wait.
    static void ReportCollapsibleBanner(const AdValue& value);

    /// Once a frame. Takes one impression at most, so that a burst of them does not cost one frame many events.
    void ReportSome(int level, std::string_view mode);

    std::deque<ImpressionData> listImpressionData;
    std::optional<AdValue> appOpenValue;
    std::optional<AdValue> nativeValue;
};

}  // namespace slurpkin
