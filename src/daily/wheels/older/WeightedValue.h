#pragma once

namespace slurpkin {

/// A prize number with its chance, in percent.
struct WeightedValue {
    int Value = 0;
    float Weight = 0;
};

}  // namespace slurpkin
