#pragma once

#include <cstdint>
#include <string>

namespace slurpkin {

/// What the mediation service reports about one ad that it has shown.
struct ImpressionData {
    /// The mediation service's own name.
    std::string platform;
    std::string adNetwork;
    std::string instanceName;
    /// The format: "interstitial", "rewarded_video" or "banner".
    std::string adUnit;
    /// In US dollars.
    double revenue = 0;
};

/// What one ad of the mobile-ads service has paid.
struct AdValue {
    /// The mobile-ads service's own name.
    std::string platform;
    /// In millionths of the currency.
    std::int64_t micros = 0;
    std::string currencyCode;

    double Amount() const { return static_cast<double>(micros) / 1e6; }
};

}  // namespace slurpkin
