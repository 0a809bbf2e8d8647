#pragma once

#include "bake/sound/Curve.h"
#include "bake/sound/Wave.h"

/// What can be done to a sound once it exists.
namespace slurpkin::bake::Effects {

enum class Pass { Low, Band, High };

/// The resonance at which a filter has no peak.
inline constexpr float kFlat = 0.707f;

/// A two-pole filter whose frequency follows the curve.
void Filter(Wave& wave, Pass pass, const Curve& hertz, float resonance = kFlat);
/// Plays it faster or slower, as a tape would: higher is also shorter.
Wave Transposed(const Wave& wave, const Curve& semitones);
void FadeEnds(Wave& wave, float inSeconds, float outSeconds);
/// Puts it into a small, soft room. The wave grows by the room's tail.
void Reverberate(Wave& wave, float amount);

}  // namespace slurpkin::bake::Effects
