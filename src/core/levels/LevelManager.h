#pragma once

#include <array>
#include <string>

#include "core/saved/GameMode.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class LevelMap;

/// Knows how many numbered levels each mode has, and loads the map of a puzzle level under itself.
class LevelManager final : public Component {
public:
    static inline Ref<LevelManager> Instance;

    void Awake() override { Instance = this; }
    void Init() { isInit = true; }

    static int GetTotalLevel(GameMode mode) { return totalLevels.at(static_cast<size_t>(mode)); }
    /// The highest unlocked level of the main mode that exists.
    static int ReachedLevel();
    /// Where the map of a level is kept among the game's templates.
    static std::string MapKey(int level, GameMode mode);

    /// Loads the level's map, or sets the loaded one up again when it is that level already. A map that cannot be
    /// found is logged, and then no map is loaded at all.
    void SetUp(int level, GameMode mode);
    /// A bare map attached to nothing, of no level, with its sounds on.
    static Ref<LevelMap> GetMap(int level, GameMode mode);

    Ref<LevelMap> selectedLevelMap;
    int currentLevel = 0;
    /// -1 while no map is loaded.
    int currentMode = -1;
    bool isInit = false;

private:
    void Unload();

    static constexpr std::array totalLevels{275, 70, 70, 60, 60};
};

}  // namespace slurpkin
