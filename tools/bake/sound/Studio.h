#pragma once

#include <string>
#include <vector>

#include "bake/sound/Wave.h"

namespace slurpkin::bake {

/// The outside programs that play, speak and encode for the bake, and a temporary folder for what passes between them.
/// No shell is involved, and a recipe's texts reach them only as files. Every failure is thrown.
class Studio {
public:
    Studio();
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    /// Plays a tune in ABC notation, in stereo. A mistake in it, a bar of the wrong length included, is reported at its
    /// line under `name`.
    Wave Play(const std::string& abc, const std::string& name) const;
    /// `pitch` runs from 0 to 99.
    Wave Speak(const std::string& words, int wordsPerMinute, int pitch) const;
    /// The bytes of an Ogg Vorbis file.
    std::string Encode(const Wave& wave) const;

private:
    /// Returns what the program printed.
    std::string Run(std::vector<std::string> arguments) const;
    Wave ReadRaw(size_t channelCount) const;

    std::string folder;
};

Wave DecodeOgg(const std::string& bytes);

}  // namespace slurpkin::bake
