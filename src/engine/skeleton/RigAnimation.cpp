/*
 * Works out what an animation does to a pose at a given time, and blends one pose into another.
 * Curves and flipbooks first test the animation's time against their window, then look up their
 * keys by local time. `Apply` writes the results into the pose, whose names are views into the
 * animation's keys, so the animation must outlive them.
 */
#include "engine/skeleton/RigAnimation.h"

#include <algorithm>

#include "engine/math/Math.h"
#include "engine/skeleton/Rig.h"

namespace slurpkin {

void RigPose::BlendTo(const RigPose& other, float weight) {
    const auto blend = [&](size_t first, size_t count, float amount) {
        for (size_t i = first; i < first + count; ++i) channels[i] = Lerp(channels[i], other.channels[i], amount);
    };
    const size_t boneChannels = channels.size() - shown.size() * RigSlot::ChannelCount;
    blend(0, boneChannels, weight);

    for (size_t slot = 0; slot < shown.size(); ++slot) {
        const size_t first = boneChannels + slot * RigSlot::ChannelCount;
        const bool appears = shown[slot] == kNothing;
        // A slot fades when just one side shows nothing. Appearing takes the other's colour and
        // name at once; vanishing keeps its own until the weight reaches 1.
        const bool fades = weight < 1 && appears != (other.shown[slot] == kNothing);
        // What fades keeps its own colour.
        const float amount = fades ? (appears ? 1.0f : 0.0f) : weight;
        blend(first, RigSlot::ChannelCount, amount);
        if (amount >= 0.5f) shown[slot] = other.shown[slot];

        float& alphaOffset = channels[first + RigSlot::Alpha];
        // Scales the opacity, not the offset: at weight 0.25 an opaque picture that appears gets
        // -0.75, a quarter of full alpha.
        if (fades) alphaOffset = (1 + alphaOffset) * (appears ? weight : 1 - weight) - 1;
    }
}

float CurveTiming::Local(float time) const {
    const float local = time - delay;
    // Rounding down wraps negative times too: -0.5 with a period of 2 becomes 1.5, so a repeating
    // curve is already running before its delay is over.
    return period > 0 ? local - period * std::floor(local / period) : local;
}

float RigCurve::ValueAt(float time) const {
    if (!timing.Covers(time)) return 0;
    const float local = timing.Local(time);
    const float wave = wavePeriod > 0 ? std::sin(2 * kPi * local / wavePeriod) : 1;

    // Finds the first key after `local`, so the two times divided below always differ. Before the
    // first key and after the last their values hold; `keys` must not be empty.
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
    // Clearing all the channels before adding lets several curves share one. A curve outside its
    // window still holds its channel at rest, over any lower track.
    for (const RigCurve& curve : curves) pose.channels[curve.channel] = 0;
    for (const RigCurve& curve : curves) pose.channels[curve.channel] += curve.ValueAt(time);
    for (const RigFlipbook& flipbook : flipbooks) {
        if (const std::string* shown = flipbook.NameAt(time)) pose.shown[flipbook.slot] = *shown;
    }
}

}  // namespace slurpkin
