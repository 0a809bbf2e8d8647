#pragma once

#include <array>

#include "core/saved/GameMode.h"
#include "engine/scene/Component.h"

namespace slurpkin {

/// Knows how many numbered levels each mode has.
class LevelManager final : public Component {
public:
    static inline Ref<LevelManager> Instance;

    void Awake() override { Instance = this; }
    void Init() { isInit = true; }

    static int GetTotalLevel(GameMode mode) { return totalLevels.at(static_cast<size_t>(mode)); }
    /// The highest unlocked level of the main mode that exists.
    static int ReachedLevel();

    bool isInit = false;

private:
    static constexpr std::array totalLevels{275, 70, 70, 60, 60};
};

}  // namespace slurpkin
