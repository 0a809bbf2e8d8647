#include "pet/building/BuildingAutoScale.h"

#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"

namespace slurpkin {
namespace {

// The house is drawn for a camera that shows 5 units above and below its middle.
constexpr float kDrawnForSize = 5;

}  // namespace

SLURPKIN_COMPONENT(BuildingAutoScale);

void BuildingAutoScale::Awake() {
    Object().SetLocalScale(Camera::Main().orthographicSize / kDrawnForSize);
}

}  // namespace slurpkin
