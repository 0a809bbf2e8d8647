#pragma once

#include "core/data/DataManager.h"
#include "core/sound/SoundTest.h"
#include "engine/render/SpriteRenderer.h"
#include "play/drink/MonsterSoundController.h"
#include "play/drink/SpawnController.h"

namespace slurpkin {

/// The drink's scene as the level lays it out, with the game's data and sounds: a background, the table's far edge
/// where the creature would stand, and the cup 240 units in front of it.
class DrinkStage : public SoundTest {
protected:
    static constexpr float kSettleSeconds = 4;
    static constexpr int kBuildFrames = 30;

    DrinkStage() {
        Instantiate({"play/drink/MonsterSoundController"});
        Instantiate({"core/data/DataManager"});
    }

    ItemHandle Item(TypeItems type, int id) const { return DataManager::Instance->GetItem(ToInt(type), id); }

    /// Builds an item as a pick does, and lets the build land.
    void Pick(TypeItems type, int id) {
        const Routine build = spawn.StartTask(spawn.SetObj(Item(type, id)));
        for (int frame = 0; build.IsRunning() && frame < kBuildFrames; ++frame) RunFrames(1);
    }

    int CupsStanding() const { return cups.ChildCount(); }

    GameObject& stage = Build(R"(
        name: drink
        SpawnController: {cupParent: $cups, bgRen: $background}
        children:
          - name: edge
            at: [0, -0.3]
            children:
              - {name: background, at: [0, 0.3], SpriteRenderer: {sortingLayer: Background}}
              - {name: cups, at: [0, -1.25]}
    )");
    SpawnController& spawn = stage.Require<SpawnController>();
    GameObject& cups = *stage.Find("cups");
    SpriteRenderer& background = stage.Find("background")->Require<SpriteRenderer>();
};

}  // namespace slurpkin
