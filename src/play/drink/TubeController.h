#pragma once

#include "engine/scene/Component.h"

namespace slurpkin {

/// A tap of the drink's screen that knows whether the pointer is held on it.
class TubeController final : public Component {
public:
    static void Describe(Schema<TubeController>& schema);

    void OnMouseDown() override { isSpawn = true; }
    void OnMouseUp() override { isSpawn = false; }
    void OnMouseExit() override { isSpawn = false; }

    Vec2 spawnPos{0};
    Color color;
    /// The pointer is held on it.
    bool isSpawn = false;
};

}  // namespace slurpkin
