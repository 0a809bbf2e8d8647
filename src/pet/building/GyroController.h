#pragma once

#include <glm/vec3.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace slurpkin {

/// Tilting the phone tilts the gravity under which the toys fall; a shake leaves it alone. It also stands the room's
/// side walls at the edges of the view, so that no toy falls out of sight.
class GyroController final : public Component {
public:
    static inline Ref<GyroController> Instance;
    static void Describe(Schema<GyroController>& schema);

    void Awake() override;
    void Start() override;
    void Update() override;
    void DoShakeEvent() {}

    /// Eases the gravity towards `direction`, upright unless the phone is upside down.
    void SetGravity(Vec2 direction);
    /// Where the gravity is heading for a device acceleration: its direction with y upright unless the phone is
    /// upside down, at full strength.
    static Vec2 GravityTarget(Vec2 direction);

    bool isActive = true;

private:
    float w = 0;
    float h = 0;
    float accelerometerUpdateInterval = 1.0f / 60;
    float lowPassKernelWidthInSeconds = 1;
    float shakeDetectionThreshold = 2;
    float lowPassFilterFactor = 0;
    glm::vec3 lowPassValue{0};
    glm::vec3 vel2{1, 1, 1};
    float speedSmooth = 0.6f;
    Ref<GameObject> leftWall;
    Ref<GameObject> rightWall;
};

}  // namespace slurpkin
