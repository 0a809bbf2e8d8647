#pragma once

#include <functional>

#include "engine/async/Wait.h"
#include "engine/math/Ease.h"
#include "engine/scene/Ref.h"

namespace slurpkin {

class GameObject;

/// One running change over time, made by `Tweens`. It goes on while its object is off and ends with that object.
/// Keep a `Ref<Tween>` to cancel it later; the handle turns false once the tween has ended.
class Tween final : public Tracked {
public:
    /// Receives the eased progress, from 0 to 1.
    using Apply = std::function<void(float)>;

    /// `begin` runs when the delay is over, so that a tween starts from wherever its object is by then.
    Tween(GameObject& object, float seconds, std::function<Apply()> begin);

    Tween& SetEase(Ease value);
    Tween& SetDelay(float seconds);
    /// Runs on real time, also while the time scale is 0.
    Tween& Unscaled();
    /// Runs there and back again until it is cancelled.
    Tween& PingPong();
    /// Called after each step.
    Tween& OnUpdate(std::function<void()> callback);
    /// Not called when the tween is cancelled or its object goes.
    Tween& OnComplete(std::function<void()> callback);

    void Cancel();
    /// Waits until the tween has ended, in whichever way.
    Wait Finished(CancellationToken token = {});

private:
    friend class Tweens;

    void Advance();

    Ref<GameObject> object;
    float duration;
    /// Negative while the delay lasts.
    float elapsed = 0;
    Ease ease = Ease::Linear;
    bool unscaled = false;
    bool pingPong = false;
    bool ended = false;
    std::function<Apply()> begin;
    Apply apply;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

}  // namespace slurpkin
