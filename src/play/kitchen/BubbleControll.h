#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "play/drink/ChooseType.h"

namespace slurpkin {

class Animator;
class Collider;
class SpriteRenderer;

/// One option bubble of a kitchen step: the option's picture in a bubble frame, on the left, the right or in the
/// middle. The touch area over the field picks it; an option behind a video is taken only by a press on the bubble
/// itself, and only once the video has been watched.
class BubbleControll final : public Component {
public:
    static void Describe(Schema<BubbleControll>& schema);
    void Check() const override;

    /// Offers one option. With `useHint`, `isTarget` marks the bubble the hint points at.
    void SetUp(const Sprite& sprite, int id, bool usingAd, bool useHint, bool isTarget);
    void SetEnable();
    /// Plays the close, which switches the bubble off at its end.
    void Hide();
    /// Off at once.
    void SetDisable();
    /// A pick through the touch area.
    void OnClick();
    /// A press on the bubble itself, which only an option behind a video listens to.
    void OnMouseUp() override;
    ChooseType DIR() const { return dir; }
    int Id() const { return id; }
    bool CanClick() const { return canClick; }

private:
    static void OnVideoWatched(Ref<BubbleControll> self);
    void Choose();

    Ref<SpriteRenderer> main;
    Ref<SpriteRenderer> bubble;
    /// Normal, behind a video, hinted.
    std::array<Sprite, 3> bubbleSprites;
    ChooseType dir = ChooseType::none;
    Ref<GameObject> ads;
    Ref<Collider> col;
    Ref<Animator> anim;

    int id = 0;
    bool canClick = false;
    bool isHint = false;
};

}  // namespace slurpkin
