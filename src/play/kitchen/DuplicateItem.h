#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class Animator;
class SpriteRenderer;

/// One picture lying on the kitchen table: a copy of a picked bubble's picture, or an item the level starts with.
/// The table holds a fixed pool of them, shown, moved and hidden as a level goes.
class DuplicateItem final : public Component {
public:
    static void Describe(Schema<DuplicateItem>& schema);

    /// A copy of a picked bubble: it starts where the bubble's picture is, as large, and flies to `pos`.
    void SetUp(const SpriteRenderer& dup, Vec2 pos);
    /// An item the level starts with: it lies at `pos` at once.
    void SetUp(const Sprite& sprite, Vec2 pos);
    /// A straight move to a point of the world, lasting `overrideTime` when it is above 0, else the table's time.
    void MoveToPos(Vec2 pos, float delay, float overrideTime);
    void ScaleToZero(float time);
    void Show();
    void Hide();

private:
    Ref<SpriteRenderer> main;
    Ref<Animator> anim;
};

}  // namespace slurpkin
