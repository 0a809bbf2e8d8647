/*
 * Publishes itself and hides at the start; `SetUp` then shows it at a local position until `Hide`.
 */
#include "play/drink/HandTut.h"

#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(HandTut);

void HandTut::Start() {
    Instance = this;
    Hide();
}

void HandTut::SetUp(Vec2 pos) {
    Object().SetLocalPosition(pos);
    Object().SetActive(true);
}

void HandTut::Hide() {
    Object().SetActive(false);
}

}  // namespace slurpkin
