#include "pet/needs/NeedDrain.h"

#include <algorithm>
#include <array>

#include "core/saved/PrefInfo.h"

namespace slurpkin {
namespace {

// Play, food, clean, energy: what the shipped "TimeCoolDown" says.
constexpr std::array<int, 4> kDefaultDrainSeconds = {60, 60, 40, 30};

}  // namespace

int DrainSeconds(int need) {
    const int saved = PrefInfo::GetCoolDownEmo(need);
    if (saved > 0) return saved;
    return kDefaultDrainSeconds.at(static_cast<size_t>(std::clamp(need, 0, 3)));
}

float DrainDrop(double elapsedSeconds, int drainSeconds) {
    const float drop = static_cast<float>(elapsedSeconds) / static_cast<float>(drainSeconds) * kFullNeed;
    return std::min(kFullNeed, drop);
}

std::array<int, 4> ApplyDrain(double elapsedSeconds) {
    std::array<int, 4> whole{};
    for (int need = 0; need < 4; ++need) {
        // Clamped here and not only by the setter: a clock set back far enough would not fit the whole part.
        const float value =
            std::clamp(PrefInfo::EmoBuilding(need) - DrainDrop(elapsedSeconds, DrainSeconds(need)), 0.0f, kFullNeed);
        whole[need] = static_cast<int>(value);
        PrefInfo::SetEmoBuilding(need, value);
    }
    return whole;
}

}  // namespace slurpkin
