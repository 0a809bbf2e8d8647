/*
 * Advances one tween through its delay, its steps and its end. The setters only store options and
 * return the tween, so that calls can be chained. Every ending goes through `Cancel`, which
 * expires the handles that `Finished` waits on.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace slurpkin {

Tween::Tween(GameObject& object, float seconds, std::function<Apply()> begin)
    : object(&object), duration(seconds), begin(std::move(begin)) {}

Tween& Tween::SetEase(Ease value) {
    ease = value;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // The delay is negative elapsed time: 0.5 seconds start the count at -0.5.
    elapsed = -seconds;
    return *this;
}

Tween& Tween::Unscaled() {
    unscaled = true;
    return *this;
}

Tween& Tween::PingPong() {
    pingPong = true;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete = std::move(callback);
    return *this;
}

void Tween::Cancel() {
    ended = true;
    Expire();
}

Wait Tween::Finished(CancellationToken token) {
    return WaitUntil([self = Ref(this)] { return !self; }, std::move(token));
}

void Tween::Advance() {
    if (!object) Cancel();
    if (ended) return;
    elapsed += unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (elapsed < 0) return;

    if (!apply) apply = begin();
    float progress = duration > 0 ? elapsed / duration : 1;
    // Folds the progress into a triangle: 0.5 gives 0.5, 1.5 gives 0.5 again on the way back, and
    // 2.25 gives 0.25.
    if (pingPong) progress = 1 - std::abs(1 - std::fmod(progress, 2.0f));
    apply(Eased(ease, progress));
    if (onUpdate) onUpdate();
    if (ended || pingPong || progress < 1) return;

    // Ends before the callback, so handles are already false when `onComplete` runs.
    Cancel();
    if (onComplete) onComplete();
}

}  // namespace slurpkin
