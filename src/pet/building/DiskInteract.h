#pragma once

#include "engine/scene/Component.h"

namespace slurpkin {

class Collider;

/// The food plate: dragged over the pet's head it opens the pet's mouth, and dropped there it feeds the pet.
class DiskInteract final : public Component {
public:
    static void Describe(Schema<DiskInteract>& schema);

    void OnMouseDown() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override { Touch(other, true); }
    void OnTriggerStay(Collider& other) override { Touch(other, true); }
    void OnTriggerExit(Collider& other) override { Touch(other, false); }

    void SetCanInteract(bool state) { canInteract = state; }

    bool canInteract = false;

private:
    void Touch(const Collider& other, bool over);
    void Drop();

    bool isInteract = false;
    bool canFeed = false;
};

/// Where the finger is, in the world.
Vec2 PointerWorldPosition();

}  // namespace slurpkin
