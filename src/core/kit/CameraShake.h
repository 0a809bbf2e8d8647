#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace slurpkin {

class Camera;

/// Fits the main camera to the screen, so that tall phones see the whole width of a scene, and zooms the cameras below
/// it. A shake is only noted; none is drawn.
class CameraShake final : public Component {
public:
    static inline Ref<CameraShake> Instance;
    static void Describe(Schema<CameraShake>& schema);

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetSize();
    void ZoomIn(Vec2 pos, float size);
    void ZoomOut();
    void Restore();

    void Shake(float power, float seconds);
    bool isShaking() const { return shakeTimer > 0; }
    void ShakeScreen() {}

    float defaultSize = 5;
    Vec2 defaultPos{0};
    float shakePower = 0;
    float shakeTimer = 0;

private:
    Task<> DoZoomIn(Vec2 pos, float size);
    Task<> DoZoomOut();
    /// Moves a share of the way to `pos`, and tells whether it has arrived.
    bool Approach(Vec2 pos, float share);
    void GrowCameras(float step);
    void Settle();

    std::vector<Ref<GameObject>> cams;
    std::vector<Ref<Camera>> cameras;
    float fittedAspect = 0;
};

}  // namespace slurpkin
