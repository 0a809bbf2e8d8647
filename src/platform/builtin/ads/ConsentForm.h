#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace slurpkin {

class Animator;

/// Asks for consent to personalised ads, with two answers of equal weight and no other way out.
class ConsentForm final : public Component {
public:
    static void Describe(Schema<ConsentForm>& schema);

    /// The player's answer, once the form has left the screen.
    Task<bool> Ask();
    void OnClickAccept() { accepted = accepted.value_or(true); }
    void OnClickDecline() { accepted = accepted.value_or(false); }

private:
    Ref<Animator> animator;
    std::optional<bool> accepted;
};

}  // namespace slurpkin
