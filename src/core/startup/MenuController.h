#pragma once

#include <functional>

#include "engine/assets/Templates.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class Home;

/// The holder of the home. It spawns the home once, when the remote values that shape it are known.
class MenuController final : public Component {
public:
    static inline Ref<MenuController> Instance;
    static void Describe(Schema<MenuController>& schema);

    void Awake() override { Instance = this; }

    /// Ends when the home is there or its spawn has failed. Overlapping calls share one spawn.
    Task<> SpawnHome();
    void InitHome() { StartTask(SpawnHome()); }
    /// Spawns the home if need be, sets it up, shows it and calls `then`.
    void SetUp(std::function<void()> then = {});

    Ref<Home> home;

private:
    Task<> Spawn();
    Task<> ShowHome(std::function<void()> then);

    TemplateRef homeOld;
    TemplateRef homeNew;
    bool isNew = false;
    Routine spawning;
};

}  // namespace slurpkin
