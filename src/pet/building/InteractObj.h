#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class Animator;
class Collider;
class Rigidbody;

/// A toy or a soap that the item box brings out: it follows the finger while held, and falls when let go, sounding
/// once where it lands. The pet watches it.
class InteractObj final : public Component {
public:
    static void Describe(Schema<InteractObj>& schema);

    void Start() override;
    void OnMouseDown() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(Collider& other) override;

    bool IsInteract() const { return isInteract; }

private:
    void Release();

    bool focusShowUp = true;
    Ref<Animator> anim;
    Ref<GameObject> followEye;
    AudioClip touchClip;
    AudioClip hitClip;
    Ref<Rigidbody> rigid;
    bool isInteract = false;
    bool isTrigger = false;
};

}  // namespace slurpkin
