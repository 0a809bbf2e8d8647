#pragma once

#include <functional>

namespace slurpkin {

/// A rewarded video may never answer: offline, or closed before its reward. Once no video is on its way any more
/// and a reward would have arrived, `giveBack` runs, unless `answered` says that the answer came after all.
void OnNoVideoAnswer(std::function<bool()> answered, std::function<void()> giveBack);

}  // namespace slurpkin
