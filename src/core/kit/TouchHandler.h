#pragma once

#include "engine/scene/Component.h"

namespace slurpkin {

class Camera;

/// Tells where the pointer is in the world.
class TouchHandler final : public Component {
public:
    void Start() override;

    static Vec2 GetMousePosition();

private:
    static inline Ref<Camera> cam;
};

}  // namespace slurpkin
