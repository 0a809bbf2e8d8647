#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "pet/model/ModelController.h"

namespace slurpkin {

class Collider;

/// A touch zone on the pet's body. A press and release without moving is a tap; moving the finger is a stroke.
class BodyPartController final : public Component {
public:
    static void Describe(Schema<BodyPartController>& schema);

    void Awake() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnMouseExit() override;

private:
    Vec2 PointerInWorld() const;
    Vec2 Offset() const;

    BodyPet part = BodyPet::Head;
    bool isMouseDown = false;
    bool isInteracted = false;
    Vec2 mousePos{0};
};

}  // namespace slurpkin
