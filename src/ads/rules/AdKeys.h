#pragma once

#include <string_view>

/// The saved moments from which the ad rules count.
namespace slurpkin::AdKeys {

/// The start of the interval between interstitials.
inline constexpr std::string_view kIntervalStart = "TimeToShowAds";
inline constexpr std::string_view kLastOpenAd = "TimeToShowOpenAds";
inline constexpr std::string_view kItemListOpened = "TimeOpenType";

}  // namespace slurpkin::AdKeys
