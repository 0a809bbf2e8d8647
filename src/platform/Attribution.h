#pragma once

#include <string_view>

namespace slurpkin {

/// The service that credits ad revenue to the campaign that brought the player.
class Attribution {
public:
    enum class Source { AdMediation, MobileAds };

    virtual ~Attribution() = default;

    virtual void TrackAdRevenue(Source source, double amount, std::string_view currency) = 0;
};

}  // namespace slurpkin
