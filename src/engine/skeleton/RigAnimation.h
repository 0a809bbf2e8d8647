#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Ease.h"

namespace slurpkin {

/// Everything that animations change in a rig. Each channel is an offset from the rest pose, so that all zeros is the
/// rig at rest and curves simply add up.
struct RigPose {
    /// The attachment name that empties a slot.
    static constexpr std::string_view kNothing = "none";

    /// Those of the bones, then those of the slots.
    std::vector<float> channels;
    /// The attachment name of each slot.
    std::vector<std::string_view> shown;

    /// Moves `weight` of the way to `other`. A picture gives way to another half way, and fades to or from nothing.
    void BlendTo(const RigPose& other, float weight);
};

/// Maps an animation's time to a curve's own: the curve may start late, repeat, and end early.
struct CurveTiming {
    float delay = 0;
    /// 0 for a curve that does not repeat.
    float period = 0;
    float from = 0;
    float until = std::numeric_limits<float>::infinity();

    bool Covers(float time) const { return time >= from && time <= until; }
    float Local(float time) const;
};

/// A number over time: eased keys, multiplied by a sine wave when there is a `wavePeriod`.
struct RigCurve {
    struct Key {
        float time;
        float value;
        /// How the value arrives at this key.
        Ease ease;
    };

    float ValueAt(float time) const;

    int channel = 0;
    std::vector<Key> keys;
    float wavePeriod = 0;
    CurveTiming timing;
};

/// The attachment names that one slot shows over time. Before the first key it leaves the slot alone.
struct RigFlipbook {
    struct Key {
        float time;
        std::string name;
    };

    const std::string* NameAt(float time) const;

    int slot = 0;
    std::vector<Key> keys;
    CurveTiming timing;
};

/// One named movement of a rig.
class RigAnimation {
public:
    struct Event {
        float time;
        std::string name;
    };

    /// Replaces what this animation keys and leaves the rest of `pose`, which lets a higher track play over a lower.
    void Apply(float time, RigPose& pose) const;

    std::string name;
    float length = 0;
    std::vector<RigCurve> curves;
    std::vector<RigFlipbook> flipbooks;
    /// In order of time.
    std::vector<Event> events;
};

}  // namespace slurpkin
