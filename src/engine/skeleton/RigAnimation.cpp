#include "engine/skeleton/RigAnimation.h"

#include <algorithm>

#include "engine/math/Math.h"

namespace slurpkin {

void RigPose::BlendTo(const RigPose& other, float weight) {
    for (size_t i = 0; i < channels.size(); ++i) channels[i] = Lerp(channels[i], other.channels[i], weight);
    if (weight >= 0.5f) shown = other.shown;
}

float CurveTiming::Local(float time) const {
    const float local = time - delay;
    return period > 0 ? local - period * std::floor(local / period) : local;
}

float RigCurve::ValueAt(float time) const {
    if (!timing.Covers(time)) return 0;
    const float local = timing.Local(time);
    const float wave = wavePeriod > 0 ? std::sin(2 * kPi * local / wavePeriod) : 1;

    const auto next = std::ranges::upper_bound(keys, local, {}, &Key::time);
    if (next == keys.begin()) return wave * next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return wave * last.value;
    return wave * Lerp(last.value, next->value, Eased(next->ease, (local - last.time) / (next->time - last.time)));
}

const std::string* RigFlipbook::NameAt(float time) const {
    if (!timing.Covers(time)) return nullptr;
    const auto next = std::ranges::upper_bound(keys, timing.Local(time), {}, &Key::time);
    return next == keys.begin() ? nullptr : &(next - 1)->name;
}

void RigAnimation::Apply(float time, RigPose& pose) const {
    for (const RigCurve& curve : curves) pose.channels[curve.channel] = 0;
    for (const RigCurve& curve : curves) pose.channels[curve.channel] += curve.ValueAt(time);
    for (const RigFlipbook& flipbook : flipbooks) {
        if (const std::string* shown = flipbook.NameAt(time)) pose.shown[flipbook.slot] = *shown;
    }
}

}  // namespace slurpkin
