/*
 * Looks up a curve by its `Ease` and evaluates it. Most curves are built from an ease-in shape,
 * which `Out` turns round and `InOut` joins to its mirror image. `Eased` settles both ends itself,
 * so a curve need not be exact there. `ParseEase` searches the same table, whose index is the
 * enum's value.
 */
#include "engine/math/Ease.h"

#include <array>

#include "engine/math/Math.h"

namespace slurpkin {
namespace {

using Curve = float (*)(float);

float Linear(float t) {
    return t;
}

// The jump to 1 comes from `Eased`, once `t` reaches 1.
float Step(float /*t*/) {
    return 0;
}

template <int Exponent>
float Power(float t) {
    return std::pow(t, static_cast<float>(Exponent));
}

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    // Dips below 0 before it rises: at 0.5 it gives about -0.088.
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

float OutElastic(float t) {
    constexpr float kPeriod = 0.3f;
    constexpr float kDecay = 10;
    // Swings around 1 while the swing fades: at 0.15 the cosine is -1 and the result about 1.35.
    return 1 - std::exp2(-kDecay * t) * std::cos(t * 2 * kPi / kPeriod);
}

/// A fall and three ever smaller hops, all on the same parabola.
float OutBounce(float t) {
    struct Arc {
        float end, apex, depth;
    };
    // Time is measured in lengths of the first fall. Each depth is the square of the time from
    // apex to end, so that arcs meet at 1: at `t` 0.5 the time is 1.375, in the second arc, giving
    // 0.125² + 0.75, about 0.766.
    constexpr std::array<Arc, 4> kArcs{
        {{1, 0, 1}, {2, 1.5f, 0.25f}, {2.5f, 2.25f, 0.0625f}, {2.75f, 2.625f, 0.015625f}}};
    const float time = t * kArcs.back().end;
    for (const Arc& arc : kArcs) {
        if (time < arc.end) return (time - arc.apex) * (time - arc.apex) + 1 - arc.depth;
    }
    return 1;
}

/// Doubles every tenth of the way: it barely starts, then rushes.
float Exponential(float t) {
    constexpr float kDoublings = 10;
    return std::exp2(kDoublings * (t - 1));
}

template <Curve In>
float Out(float t) {
    return 1 - In(1 - t);
}

template <Curve In>
float InOut(float t) {
    // With `Power<2>`, 0.75 gives 1 - 0.5² / 2 = 0.875.
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct NamedCurve {
    std::string_view name;
    Curve curve;
};

// In the order of `Ease`.
constexpr auto kCurves = std::to_array<NamedCurve>({
    {"linear", Linear},
    {"step", Step},
    {"inQuad", Power<2>},
    {"outQuad", Out<Power<2>>},
    {"inOutQuad", InOut<Power<2>>},
    {"inCubic", Power<3>},
    {"outCubic", Out<Power<3>>},
    {"inOutCubic", InOut<Power<3>>},
    {"inQuart", Power<4>},
    {"outQuart", Out<Power<4>>},
    {"inOutQuart", InOut<Power<4>>},
    {"inSine", Sine},
    {"outSine", Out<Sine>},
    {"inOutSine", InOut<Sine>},
    {"inBack", Back},
    {"outBack", Out<Back>},
    {"inOutBack", InOut<Back>},
    {"outElastic", OutElastic},
    {"outBounce", OutBounce},
    {"inExpo", Exponential},
});
// Catches a missing curve but not two in the wrong order; `InExpo` has to stay the last ease.
static_assert(kCurves.size() == static_cast<size_t>(Ease::InExpo) + 1);

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return kCurves[static_cast<size_t>(ease)].curve(t);
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (size_t i = 0; i < kCurves.size(); ++i) {
        if (kCurves[i].name == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace slurpkin
