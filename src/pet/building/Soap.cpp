/*
 * Each frame that the linked InteractObj reports interaction, looks for colliders around this
 * object and asks PetController for a bubble on the first one found. Nothing is made when the
 * circle is empty or already holds a bubble.
 */
#include "pet/building/Soap.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Schema.h"
#include "pet/building/InteractObj.h"
#include "pet/needs/PetController.h"

namespace slurpkin {
namespace {

constexpr const char* kBubbleTag = "Soap";

}  // namespace

SLURPKIN_COMPONENT(Soap);

void Soap::Describe(Schema<Soap>& schema) {
    schema.Field("inter", &Soap::inter);
    schema.Field("radius", &Soap::radius);
    schema.Field("layer", &Soap::layer);
}

void Soap::LateUpdate() {
    if (!inter || !inter->IsInteract()) return;
    unsigned mask = 0;
    // Each entry is a layer number, not a mask: layers 3 and 5 give 8 | 32 = 40.
    for (const int bit : layer) mask |= 1U << bit;
    std::vector<Collider*> found = Physics::OverlapCircle(Object().Position(), radius, mask);
    // The soap's own collider must go first, or it could be taken as the surface to foam.
    std::erase_if(found, [this](const Collider* c) { return &c->Object() == &Object(); });
    if (found.size() > kMaxColliders) found.resize(kMaxColliders);
    // Foam never lands on foam.
    if (found.empty() || std::ranges::any_of(found, [](const Collider* c) { return c->Object().tag == kBubbleTag; }))
        return;
    PetController::Instance->CreatBubble(Object().Position(), found.front()->Object());
}

}  // namespace slurpkin
