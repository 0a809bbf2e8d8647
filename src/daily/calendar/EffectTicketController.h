#pragma once

#include "engine/scene/Component.h"

namespace slurpkin {

class Animator;
class CelendarPanel;

/// The overlay that hands out a spin ticket from a streak present. Its close animation ends in `Deactive`.
class EffectTicketController final : public Component {
public:
    static void Describe(Schema<EffectTicketController>& schema);

    void Show();
    void OnClickClaim();
    void Deactive();

private:
    Ref<CelendarPanel> panel;
    Ref<Animator> anim;
    bool canclick = false;
};

}  // namespace slurpkin
