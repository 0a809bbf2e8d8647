/*
 * Turns a level and mode into a template key, loads that map as a child and remembers which one is
 * loaded. The selected map, level and mode change together: Unload clears them, and they are set
 * again only once the new map has passed its checks, so a failed load leaves nothing selected.
 */
#include "core/levels/LevelManager.h"

#include <algorithm>

#include "core/kit/MyDebug.h"
#include "core/levels/LevelMap.h"
#include "core/saved/PrefInfo.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Templates.h"
#include "engine/scene/Schema.h"

namespace slurpkin {
namespace {

/// The folder of the maps, with one folder below it for each mode.
constexpr std::string_view kMapFolder = "core/levels/maps/";

}  // namespace

SLURPKIN_COMPONENT(LevelManager);

// With 300 levels unlocked this gives 275, the total of Mode0.
int LevelManager::ReachedLevel() {
    return std::min(PrefInfo::GetTotalUnlockedLevel(GameMode::Mode0), GetTotalLevel(GameMode::Mode0));
}

std::string LevelManager::MapKey(int level, GameMode mode) {
    return std::string(kMapFolder) + ToString(mode) + "/Level " + std::to_string(level);
}

void LevelManager::SetUp(int level, GameMode mode) {
    MyDebug::LogFormat("LEVEL MANAGER: {} mode {}", level, static_cast<int>(mode));
    // The same level again reuses the loaded object, so Init does not run a second time.
    if (selectedLevelMap && currentLevel == level && currentMode == static_cast<int>(mode)) {
        selectedLevelMap->SetUp(level);
        selectedLevelMap->Show();
        return;
    }
    // The old map goes before the key is checked, so a missing template still takes it off the
    // screen.
    Unload();

    const std::string key = MapKey(level, mode);
    if (!AssetStore::Current().Has(key, AssetStore::kTemplate)) {
        MyDebug::LogError("There is no map " + key);
        return;
    }
    GameObject& object = Instantiate({key}, &Object());
    auto* map = object.Get<LevelMap>();
    // Either fault would leave a map on screen that cannot be played.
    const char* fault = map == nullptr ? " has no LevelMap" : object.ChildCount() == 0 ? " has nothing drawn" : nullptr;
    if (fault != nullptr) {
        MyDebug::LogError("The map " + key + fault);
        // Must be destroyed here, since Unload reaches only the map in selectedLevelMap and this
        // one was not stored there.
        object.Destroy();
        return;
    }
    object.name = "Level " + std::to_string(level);
    map->Init();
    selectedLevelMap = map;
    currentLevel = level;
    currentMode = static_cast<int>(mode);
    map->SetUp(level);
    map->Show();
}

void LevelManager::Unload() {
    if (selectedLevelMap) selectedLevelMap->Object().Destroy();
    selectedLevelMap = nullptr;
    currentLevel = 0;
    currentMode = -1;
}

Ref<LevelMap> LevelManager::GetMap(int /*level*/, GameMode /*mode*/) {
    GameObject& object = GameObject::Create("LevelMap");
    return &object.Add<LevelMap>();
}

}  // namespace slurpkin
