/*
 * Holds the app's name, version and package identifier as constants usable at compile time.
 */
#pragma once

#include <string_view>

namespace slurpkin {

inline constexpr std::string_view kProductName = "Slurpkin";
inline constexpr std::string_view kAppVersion = "1.0.0";
inline constexpr std::string_view kPackageIdentifier = "com.quorvale.slurpkin";

}  // namespace slurpkin
