#include "core/levels/LevelManager.h"

#include <algorithm>

#include "core/saved/PrefInfo.h"
#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(LevelManager);

int LevelManager::ReachedLevel() {
    return std::min(PrefInfo::GetTotalUnlockedLevel(GameMode::Mode0), GetTotalLevel(GameMode::Mode0));
}

}  // namespace slurpkin
