#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Component.h"

namespace slurpkin {

/// How a zone is touched.
enum class InteractType : unsigned char { Click = 0, HoldNMove = 1 };
constexpr auto EnumNames(InteractType /*type*/) {
    return std::to_array<std::string_view>({"Click", "HoldNMove"});
}

/// What a zone stands for.
enum class ObjectInteract : unsigned char { None = 0, Soap = 1, Lamp = 2, Ball = 3, Laser = 4 };
constexpr auto EnumNames(ObjectInteract /*obj*/) {
    return std::to_array<std::string_view>({"None", "Soap", "Lamp", "Ball", "Laser"});
}

/// A tagged touch zone of a room: the kind of touch and the object it stands for. It only notes a press; the
/// plate, the toys, the soaps, the shower and the lamp answer the finger themselves.
class InteractZone final : public Component {
public:
    static void Describe(Schema<InteractZone>& schema);

    void OnMouseDown() override { isMouseDown = true; }

    InteractType type = InteractType::Click;
    ObjectInteract obj = ObjectInteract::None;
    bool isMouseDown = false;
};

}  // namespace slurpkin
