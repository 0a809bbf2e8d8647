#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace slurpkin::bench {

using Clock = std::chrono::steady_clock;

inline double MillisecondsBetween(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

/// The value below which that share of the values lies, from 0 to 1. None of an empty list is 0.
inline double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const auto index = static_cast<size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

inline double Median(std::vector<double> values) {
    return Percentile(std::move(values), 0.5);
}

}  // namespace slurpkin::bench
