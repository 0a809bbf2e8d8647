/*
 * Turns an object a little each frame: z goes into its rotation, while x and y build up tilt
 * angles whose cosines scale it.
 */
#include "core/kit/Rotator.h"

#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"

namespace slurpkin {
namespace {

float Turned(float degrees, float speed) {
    constexpr float kFullTurn = 360;
    return std::fmod(degrees + speed * Time::DeltaTime(), kFullTurn);
}

}  // namespace

SLURPKIN_COMPONENT(Rotator);

void Rotator::Describe(Schema<Rotator>& schema) {
    schema.Field("speed", &Rotator::speed);
}

void Rotator::Update() {
    const auto [x, y, z] = speed;
    Object().SetLocalRotation(Turned(Object().LocalRotation(), z));
    if (x == 0 && y == 0) return;
    tilt = {Turned(tilt.x, x), Turned(tilt.y, y)};
    // A tilt of 60 degrees about y halves the width, and 180 mirrors it.
    Object().SetLocalScale(restScale * Vec2{std::cos(Radians(tilt.y)), std::cos(Radians(tilt.x))});
}

}  // namespace slurpkin
