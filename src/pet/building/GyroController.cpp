/*
 * Turns the phone's tilt into physics gravity, a little each frame. Start fits the walls to the
 * camera's view and prepares the shake filter. Update then compares each reading with its slow
 * average, skips the frame when they differ strongly, and otherwise hands the direction's x and y
 * to SetGravity, which eases towards the target with the speed kept in vel2.
 */
#include "pet/building/GyroController.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <glm/geometric.hpp>

#include "core/kit/MyDebug.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"

namespace slurpkin {
namespace {

constexpr float kGravity = 9.8f;
constexpr float kUpsideDown = 0.1f;

/// Critically damped smoothing of one value towards `target` over about `smoothTime` seconds.
float Smooth(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps the division below finite when the time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) with a polynomial. With no time passed x is 0 and decay is 1, so the
    // value stays where it was.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

}  // namespace

SLURPKIN_COMPONENT(GyroController);

void GyroController::Describe(Schema<GyroController>& schema) {
    schema.Field("isActive", &GyroController::isActive);
    schema.Field("accelerometerUpdateInterval", &GyroController::accelerometerUpdateInterval);
    schema.Field("lowPassKernelWidthInSeconds", &GyroController::lowPassKernelWidthInSeconds);
    schema.Field("shakeDetectionThreshold", &GyroController::shakeDetectionThreshold);
    schema.Field("speedSmooth", &GyroController::speedSmooth);
    schema.Optional("leftWall", &GyroController::leftWall);
    schema.Optional("rightWall", &GyroController::rightWall);
}

void GyroController::Awake() {
    Instance = this;
    // Tilting the phone to roll the toys is play without touching the screen, so the screen must not go dark.
    Screen::SetSleepTimeout(Screen::kNeverSleep);
}

void GyroController::Start() {
    const Camera& camera = Camera::Main();
    const Vec2 low = camera.ViewportToWorldPoint({0, 0});
    const Vec2 high = camera.ViewportToWorldPoint({1, 1});
    w = (high.x - low.x) / 2;
    h = (high.y - low.y) / 2;
    if (leftWall) leftWall->SetPosition({camera.Object().Position().x - w, leftWall->Position().y});
    if (rightWall) rightWall->SetPosition({camera.Object().Position().x + w, rightWall->Position().y});
    // Squared once, so that Update can compare squared lengths without a root: 2 becomes 4.
    shakeDetectionThreshold *= shakeDetectionThreshold;
    // With the defaults, 1/60 over 1 gives about 0.017, so the average moves 1.7% of the way to
    // each reading.
    lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
    // Starting at the present reading spares the average a climb from zero, during which a steady
    // pull would look like movement.
    lowPassValue = Input::Acceleration();
}

void GyroController::Update() {
    if (!isActive) return;
    const glm::vec3 acceleration = Input::Acceleration();
    // A factor above 1 would throw the average past the reading.
    lowPassValue += (acceleration - lowPassValue) * std::clamp(lowPassFilterFactor, 0.0f, 1.0f);
    const glm::vec3 delta = acceleration - lowPassValue;
    if (glm::dot(delta, delta) >= shakeDetectionThreshold) {
        MyDebug::Log(fmt::format("Shake event detected at time {}", Time::Now()));
        return;
    }
    // A zero vector has no direction, and normalizing it would divide by zero.
    if (glm::length(acceleration) == 0) return;
    const glm::vec3 direction = glm::normalize(acceleration);
    SetGravity({direction.x, direction.y});
}

Vec2 GyroController::GravityTarget(Vec2 direction) {
    // For {0.6, -0.8}, y is at most 0.1 and becomes -1; normalized and scaled, that gives about
    // {5.0, -8.4}. A y above 0.1 is kept, so the length is never zero.
    if (direction.y <= kUpsideDown) direction.y = -1;
    return glm::normalize(direction) * kGravity;
}

void GyroController::SetGravity(Vec2 direction) {
    const Vec2 target = GravityTarget(direction);
    const Vec2 now = Physics::Gravity();
    const float dt = Time::DeltaTime();
    Physics::SetGravity(
        {Smooth(now.x, target.x, vel2.x, speedSmooth, dt), Smooth(now.y, target.y, vel2.y, speedSmooth, dt)});
}

}  // namespace slurpkin
