#pragma once

#include "engine/scene/Component.h"

namespace slurpkin {

class SpriteRenderer;

/// The base of an effect that the `EffectManager` pools.
class EffectAbstract : public Component {
public:
    virtual void Active() {}
    virtual void Active(GameObject& /*parent*/) {}
    virtual void Active(SpriteRenderer& /*sr*/) {}
    virtual void Active(Vec2 pos) = 0;
    virtual void Active(Vec2 pos, Color color) = 0;
    virtual void Active(Vec2 pos, Vec2 direction) = 0;
    virtual bool IsUsing() const = 0;

    void Deactive() {
        Object().SetActive(false);
        isUsing = false;
    }

    bool isUsing = false;
};

}  // namespace slurpkin
