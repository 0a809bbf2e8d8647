#pragma once

#include "engine/scene/Component.h"

namespace slurpkin {

class Animator;

/// A balloon that drifts across the house with a present under it. Popped, it drops the present, which is offered
/// for a video; it lets go of itself whenever it is switched off.
class BallonBtn final : public Component {
public:
    static void Describe(Schema<BallonBtn>& schema);
    static constexpr int kKinds = 4;

    void OnDisable() override;
    void OnMouseUpAsButton() override;

    void SetUp();
    void StartMove();
    /// Belongs to no balloon: the popped one is gone before a toy's or soap's picture has loaded.
    static Task<> ShowRandomPresent();

    /// What a gem present holds for a roll of 0 to 99.
    static int PresentGems(int roll);

private:
    Task<> Pop();

    float flyTime = 8;
    Ref<Animator> anim;
    Ref<Animator> aniBallon;
    Ref<GameObject> present;
    float enterX = 7;
    float leaveX = -7;
    float height = 0.82f;
    bool canClick = true;
};

}  // namespace slurpkin
