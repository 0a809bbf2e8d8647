#pragma once

#include <string>

#include "bake/sound/Wave.h"

namespace slurpkin::bake {

class Studio;

/// The last steps, which every clip takes whatever its recipe: they set its loudness, keep its peak below -1 dBFS, and
/// make its ends silent or its loop seamless.
namespace Mastering {

/// In decibels, weighted as the ear hears: the loudest fifth of a second, and the mean of the whole.
float PeakLoudness(const Wave& wave);
float MeanLoudness(const Wave& wave);

void FinishEffect(Wave& wave, float loudness);
/// What rings on past the loop's end is folded onto its start, where it would be heard on the second time round.
void FinishLoop(Wave& wave, size_t frames, float loudness);
/// Encoding may raise a peak, so the result is decoded and measured, and made again more quietly if it must be.
std::string Encode(Wave wave, const Studio& studio);

}  // namespace Mastering
}  // namespace slurpkin::bake
