/*
 * Plays a burst of icons from a pool and runs the caller's callback. SetUp first finishes whatever
 * burst is still going, then starts one of two sequences; each shows icons through ShowIcon,
 * starts a separate flight routine per icon and runs the callback after the last start, while
 * icons may still be in the air. The pending callback is the shared state: it is set by SetUp and
 * emptied by RunCallback, whether the sequence or Clean gets there first.
 */
#include "core/wallet/RewardEffect.h"

#include <utility>

#include "engine/scene/Random.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace slurpkin {
namespace {

struct Range {
    float min;
    float max;

    float Draw() const { return Random::Range(min, max); }
};

constexpr float kPopSeconds = 0.3f;
constexpr float kPopRadius = 2;
constexpr float kHoverSeconds = 0.4f;
constexpr Range kGapSeconds{0, 0.02f};
// Share of the curve covered per second. FlyInto adds 1 to it per second, so a start of 4 arrives
// after about 0.24 seconds.
constexpr Range kSpeed{3.7f, 4};
constexpr float kBendBelowTarget = 1;
constexpr float kShrinkPerFrame = 0.5f;

constexpr float kOldQuickSeconds = 0.3f;
constexpr float kOldSlowSeconds = 0.9f;
constexpr float kOldPopRadius = 0.1f;
constexpr float kOldGrowPerFrame = 0.14f;
constexpr float kOldHoverSeconds = 0.02f;
constexpr Range kOldSpeed{1.7f, 2};

Task<> ScaleByFrames(Ref<GameObject> icon, float scale, float stepPerFrame) {
    // The exact comparison relies on MoveTowards ending on the target itself. Steps count per
    // frame, so the change is quicker at a higher frame rate.
    while (icon->LocalScale().x != scale) {
        icon->SetLocalScale(MoveTowards(icon->LocalScale(), Vec2{scale}, stepPerFrame));
        co_await NextFrame();
    }
}

/// Accelerates along a random curve into the target, wherever that moves, and vanishes there.
Task<> FlyInto(Ref<GameObject> icon, Ref<GameObject> target, float speed) {
    const Vec2 start = icon->Position();
    const Vec2 end = target->Position();
    // The bend is drawn once from the target's first position; only the end of the curve follows
    // the target afterwards.
    const Vec2 control{Random::Range(start.x, end.x), Random::Range(start.y, end.y - kBendBelowTarget)};
    for (float t = 0; t < 1;) {
        icon->SetPosition(RewardEffect::CalculatePoint(t, start, control, target->Position()));
        t += Time::UnscaledDeltaTime() * speed;
        speed += Time::UnscaledDeltaTime();
        co_await NextFrame();
    }
    icon->SetPosition(target->Position());
    co_await ScaleByFrames(icon, 0, kShrinkPerFrame);
    icon->SetActive(false);
}

}  // namespace

SLURPKIN_COMPONENT(RewardEffect);

void RewardEffect::Describe(Schema<RewardEffect>& schema) {
    schema.Field("holderCoin", &RewardEffect::holderCoin);
    schema.Field("iconTemplate", &RewardEffect::iconTemplate);
    schema.Required("targets", &RewardEffect::targets);
    schema.Required("sprites", &RewardEffect::sprites);
}

void RewardEffect::Awake() {
    Instance = this;
    for (GameObject* icon : holderCoin->Children()) AddToPool(*icon);
}

void RewardEffect::SetUp(int amount, const GameObject* from, std::function<void()> ac, bool quick, int target,
                         float delay, int sprite, bool isOldFly) {
    // Built before Clean, so a bad target or sprite index throws while the running burst is still
    // untouched.
    const Burst burst{amount, from != nullptr ? from->Position() : Vec2{0}, targets.at(target), sprites.at(sprite),
                      delay};
    Clean();
    pending = std::move(ac);
    StartRoutine(isOldFly ? OldSequence(burst, quick) : Sequence(burst));
}

void RewardEffect::Clean() {
    // A callback may start a burst of its own, which is then cut short in its turn.
    while (pending) RunCallback();
    // The routines must stop before the icons are hidden, or a sequence could show them again.
    StopAllRoutines();
    for (const Ref<GameObject>& icon : listCoinTransform) {
        Tweens::Cancel(*icon);
        icon->SetActive(false);
    }
}

void RewardEffect::SetTargetPosition(int targetID, Vec2 pos) {
    if (targetID >= 0 && targetID < std::ssize(targets)) targets[targetID]->SetPosition(pos);
}

GameObject& RewardEffect::Get(int i) {
    while (i >= std::ssize(listCoinTransform)) AddToPool(Instantiate(iconTemplate, holderCoin.Get()));
    return *listCoinTransform.at(i);
}

Vec2 RewardEffect::CalculatePoint(float t, Vec2 a, Vec2 b, Vec2 o) {
    // Halfway, the result is a quarter of a, half of b and a quarter of o: 0, 10 and 4 give 6.
    return Lerp(Lerp(a, b, t), Lerp(b, o, t), t);
}

// The burst is taken by value because the coroutine outlives the local one in SetUp. With an
// amount of 0 no icon shows, but the callback still runs.
Task<> RewardEffect::Sequence(Burst burst) {
    co_await DelayRealtime(burst.delay);
    for (int i = 0; i < burst.amount; ++i) {
        GameObject& icon = ShowIcon(i, burst.sprite, burst.from);
        Tweens::Move(icon, burst.from + Random::InsideUnitCircle() * kPopRadius, kPopSeconds).SetEase(Ease::OutCubic);
        Tweens::Scale(icon, 1, kPopSeconds).SetEase(Ease::OutBack);
        co_await Delay(kGapSeconds.Draw());
    }
    // Longer than the 0.3-second pop, so that the last icon has settled before the first one
    // leaves.
    co_await Delay(kHoverSeconds);
    for (int i = 0; i < burst.amount; ++i) {
        StartRoutine(Flight(listCoinTransform[i], burst.target));
        co_await Delay(kGapSeconds.Draw());
    }
    RunCallback();
}

Task<> RewardEffect::Flight(Ref<GameObject> icon, Ref<GameObject> target) {
    co_await FlyInto(icon, target, kSpeed.Draw());
    icon->SetLocalScale(1);
}

Task<> RewardEffect::OldSequence(Burst burst, bool quick) {
    co_await DelayRealtime(burst.delay);
    for (int i = 0; i < burst.amount; ++i) {
        GameObject& icon = ShowIcon(i, burst.sprite, burst.from + Random::InsideUnitCircle() * kOldPopRadius);
        StartRoutine(OldFlight(&icon, burst.target));
        // The whole launch takes the same time for any amount: 15 icons leave 0.06 seconds apart,
        // or 0.02 when quick.
        co_await DelayRealtime((quick ? kOldQuickSeconds : kOldSlowSeconds) / burst.amount);
    }
    RunCallback();
}

Task<> RewardEffect::OldFlight(Ref<GameObject> icon, Ref<GameObject> target) {
    co_await ScaleByFrames(icon, 1, kOldGrowPerFrame);
    co_await DelayRealtime(kOldHoverSeconds);
    co_await FlyInto(icon, target, kOldSpeed.Draw());
}

GameObject& RewardEffect::ShowIcon(int i, const Sprite& sprite, Vec2 position) {
    // Get must come first, since it may grow the pool, and listImg shares its indexes with
    // listCoinTransform.
    GameObject& icon = Get(i);
    listImg[i]->sprite = sprite;
    icon.SetPosition(position);
    icon.SetLocalScale(0);
    icon.SetActive(true);
    return icon;
}

void RewardEffect::AddToPool(GameObject& icon) {
    icon.SetActive(false);
    listCoinTransform.emplace_back(&icon);
    listImg.emplace_back(icon.GetInChildren<Image>());
}

void RewardEffect::RunCallback() {
    // Emptied before the call, so a callback that starts a new burst can store its own and is not
    // run again by the Clean inside SetUp.
    if (const std::function<void()> ac = std::exchange(pending, nullptr)) Guarded(typeid(*this), ac);
}

}  // namespace slurpkin
