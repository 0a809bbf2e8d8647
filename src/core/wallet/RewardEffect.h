#pragma once

#include <functional>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class Image;

/// The burst of coins or gems that pops out of a reward and flies into its counter. Callers credit the reward in the
/// callback, so the callback runs exactly once even when the burst is cut short.
class RewardEffect final : public Component {
public:
    static inline Ref<RewardEffect> Instance;
    static void Describe(Schema<RewardEffect>& schema);

    void Awake() override;
    void OnDisable() override { Clean(); }
    void OnApplicationQuit() override { Clean(); }

    /// Flies `amount` icons from an object (or the origin) to a counter; `ac` runs once the last has taken off.
    /// `target` and `sprite` are types of the `CoinManager`. `quick` only matters to the older sequence.
    void SetUp(int amount, const GameObject* from, std::function<void()> ac, bool quick = false, int target = 0,
               float delay = 0, int sprite = 0, bool isOldFly = false);
    /// Ends the running burst and hides its icons.
    void Clean();
    void SetTargetPosition(int targetID, Vec2 pos);
    /// Grows the pool when it has no such icon.
    GameObject& Get(int i);

    /// The point at `t` on the curve from `a` to `o` that bends towards `b`.
    static Vec2 CalculatePoint(float t, Vec2 a, Vec2 b, Vec2 o);

private:
    /// It holds the source's position, since the source is often a panel that is closing.
    struct Burst {
        int amount;
        Vec2 from;
        Ref<GameObject> target;
        Sprite sprite;
        float delay;
    };

    Task<> Sequence(Burst burst);
    Task<> Flight(Ref<GameObject> icon, Ref<GameObject> target);
    Task<> OldSequence(Burst burst, bool quick);
    Task<> OldFlight(Ref<GameObject> icon, Ref<GameObject> target);
    GameObject& ShowIcon(int i, const Sprite& sprite, Vec2 position);
    void AddToPool(GameObject& icon);
    void RunCallback();

    Ref<GameObject> holderCoin;
    TemplateRef iconTemplate;
    std::vector<Ref<GameObject>> targets;
    std::vector<Sprite> sprites;

    std::vector<Ref<GameObject>> listCoinTransform;
    std::vector<Ref<Image>> listImg;
    std::function<void()> pending;
};

}  // namespace slurpkin
