#pragma once

#include "core/data/DataManager.h"
#include "core/sound/SoundTest.h"
#include "engine/render/SpriteRenderer.h"
#include "play/drink/IngameController.h"
#include "play/drink/MonsterSoundController.h"
#include "play/drink/SpawnController.h"

namespace slurpkin {

/// The drink's scene, with the game's data and sounds, and no panel over it.
class DrinkStage : public SoundTest {
protected:
    static constexpr float kSettleSeconds = 4;
    static constexpr int kBuildFrames = 30;

    DrinkStage() {
        Instantiate({"play/drink/MonsterSoundController"});
        Instantiate({"core/data/DataManager"});
        stage.Require<IngameController>().ShowAll();
    }

    ItemHandle Item(TypeItems type, int id) const { return DataManager::Instance->GetItem(ToInt(type), id); }

    /// Builds an item as a pick does, and lets the build land.
    void Pick(TypeItems type, int id) {
        const Routine build = spawn.StartTask(spawn.SetObj(Item(type, id)));
        for (int frame = 0; build.IsRunning() && frame < kBuildFrames; ++frame) RunFrames(1);
    }

    int CupsStanding() const { return cups.ChildCount(); }

    GameObject& stage = Instantiate({"play/drink/DrinkScene"});
    SpawnController& spawn = stage.Require<SpawnController>();
    GameObject& cups = *stage.Find("cupParent");
    SpriteRenderer& background = stage.Find("background")->Require<SpriteRenderer>();
};

}  // namespace slurpkin
