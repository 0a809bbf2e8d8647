#pragma once

#include "engine/scene/Component.h"
#include "pet/building/InteractZone.h"
#include "pet/model/ModelController.h"

namespace slurpkin {

/// The one place a zone's touch could be handed to. The pet answers its body zones through the pet controller, and
/// the room's objects answer the finger themselves, so these calls have nothing to do.
class InteractPetController final : public Component {
public:
    static inline Ref<InteractPetController> Instance;

    void Start() override {
        if (!Instance) Instance = this;
    }

    void DoInteract(InteractType /*type*/, BodyPet /*part*/, ObjectInteract /*obj*/) {}
    void DoInteractWithBody(BodyPet /*part*/) {}
    void DoInteractWithObj(ObjectInteract /*obj*/) {}
};

}  // namespace slurpkin
