#pragma once

#include <array>

namespace slurpkin {

inline constexpr float kFullNeed = 100;

/// The seconds in which a full need runs out: the tuning value "CoolDownEmo" + need, or the need's default when that
/// is absent, zero or negative, so that no need is ever divided by nothing.
int DrainSeconds(int need);

/// How far a need falls in `elapsedSeconds`: at most a whole need. The time is not clamped, so a clock that was set
/// back gives a negative drop and raises the need.
float DrainDrop(double elapsedSeconds, int drainSeconds);

/// Lowers the four saved needs by what `elapsedSeconds` took, within 0 to 100, and gives their whole parts.
std::array<int, 4> ApplyDrain(double elapsedSeconds);

}  // namespace slurpkin
