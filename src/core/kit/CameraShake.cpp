/*
 * Picks the main camera's size from the screen's aspect and moves this object to zoom. `SetSize`
 * runs at the start and again whenever the aspect changes. The zooms are routines that advance
 * once a frame until both position and size have arrived, and `defaultSize` is the size that
 * `ZoomOut` and `Restore` return to.
 */
#include "core/kit/CameraShake.h"

#include <algorithm>
#include <limits>

#include "core/kit/MyDebug.h"
#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"

namespace slurpkin {
namespace {

struct Fit {
    float upToAspect;
    float size;
    std::string_view name;
};

// Must stay sorted by `upToAspect` for the binary search. The infinite last entry guarantees a
// match for any wider screen.
constexpr std::array<Fit, 5> kFits{{
    {0.451f, 6.4f, "9:20"},
    {0.474f, 6.2f, "9:19"},
    {0.5f, 5.7f, "9:18"},
    {0.563f, 5, "9:16"},
    {std::numeric_limits<float>::infinity(), 5, "3:4"},
}};

// The shares apply per frame and the speeds per second, so only the change of size is independent
// of the frame rate.
constexpr float kZoomInShare = 0.15f;
constexpr float kZoomInSpeed = 1.5f;
constexpr float kZoomOutShare = 0.1f;
constexpr float kZoomOutSpeed = 2;
constexpr float kArrivedWithin = 0.03f;

}  // namespace

SLURPKIN_COMPONENT(CameraShake);

void CameraShake::Describe(Schema<CameraShake>& schema) {
    schema.Required("cams", &CameraShake::cams);
}

void CameraShake::Awake() {
    Instance = this;
    SetSize();
}

void CameraShake::Start() {
    for (const Ref<GameObject>& cam : cams) cameras.emplace_back(&cam->Require<Camera>());
    defaultPos = cams.at(0)->LocalPosition();
}

void CameraShake::Update() {
    // A window, unlike a phone, can change its shape.
    if (Camera::Main().Aspect() != fittedAspect) SetSize();
}

void CameraShake::SetSize() {
    Camera& cameraMain = Camera::Main();
    fittedAspect = cameraMain.Aspect();
    MyDebug::LogFormat("aspect {}", fittedAspect);
    // Finds the first entry whose limit is not below the aspect: 0.46 passes over 0.451 and takes
    // 0.474, giving size 6.2.
    const Fit& fit = *std::ranges::lower_bound(kFits, fittedAspect, {}, &Fit::upToAspect);
    MyDebug::Log(fit.name);
    cameraMain.orthographicSize = defaultSize = fit.size;
}

void CameraShake::ZoomIn(Vec2 pos, float size) {
    StartRoutine(DoZoomIn(pos, size));
}

void CameraShake::ZoomOut() {
    StartRoutine(DoZoomOut());
}

void CameraShake::Restore() {
    // A zoom still running would move the object away again after `Settle`.
    StopAllRoutines();
    Settle();
}

void CameraShake::Shake(float power, float seconds) {
    shakePower = power;
    shakeTimer = seconds;
}

Task<> CameraShake::DoZoomIn(Vec2 pos, float size) {
    defaultSize = cameras[0]->orthographicSize;
    // `Approach` stands first because it also moves the object; behind the size test it would be
    // skipped while the cameras are still shrinking.
    while (!Approach(pos, kZoomInShare) || cameras[0]->orthographicSize > size) {
        if (cameras[0]->orthographicSize > size) GrowCameras(-kZoomInSpeed * Time::DeltaTime());
        co_await NextFrame();
    }
    Object().SetPosition(pos);
}

Task<> CameraShake::DoZoomOut() {
    while (!Approach(Vec2{0}, kZoomOutShare) || cameras[0]->orthographicSize < defaultSize) {
        if (cameras[0]->orthographicSize < defaultSize) GrowCameras(kZoomOutSpeed * Time::DeltaTime());
        co_await NextFrame();
    }
    Settle();
}

bool CameraShake::Approach(Vec2 pos, float share) {
    // Each step covers a share of what is left, so it slows down and never quite arrives: from 10
    // units away, a share of 0.15 leaves 8.5, then 7.225. Hence the tolerance, and the exact
    // position set by the callers.
    Object().SetPosition(Lerp(Object().Position(), pos, share));
    return Distance(Object().Position(), pos) <= kArrivedWithin;
}

void CameraShake::GrowCameras(float step) {
    for (const Ref<Camera>& camera : cameras) camera->orthographicSize += step;
}

void CameraShake::Settle() {
    Object().SetPosition(Vec2{0});
    for (const Ref<Camera>& camera : cameras) camera->orthographicSize = defaultSize;
}

}  // namespace slurpkin
