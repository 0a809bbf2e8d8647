#pragma once

#include "engine/ui/Control.h"

namespace slurpkin {

class Scrollbar;

/// Moves `content` inside its parent, the viewport, by drags and the wheel. Let go, the content glides on; pulled
/// past an end, it resists and springs back. A subclass may override the drag callbacks and pass on what it likes.
class ScrollView : public Control {
public:
    static void Describe(Schema<ScrollView>& schema);

    GameObject& Content() const { return *content; }
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    /// From 0 at the left and the bottom to 1 at the right and the top.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Back to the top left, at rest.
    void ScrollToStart() { SetNormalizedPosition({0, 1}); }

    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag() override;
    void OnWheel(Vec2 notches) override;

    void Awake() override;
    void Animate() override;
    void OnDisable() override;

private:
    GameObject& Viewport() const { return *content->Parent(); }
    /// How far the content has been scrolled from its top left, and how far it can be.
    Vec2 Offset() const;
    Vec2 Range() const;
    void SetOffset(Vec2 offset);
    /// The pointer's place in the viewport, on axes that run the way the offset does.
    Vec2 PlaceOf(const PointerEvent& event) const;
    void Glide(float seconds);
    void ShowOnBars() const;

    Ref<GameObject> content;
    bool horizontal = false;
    bool vertical = true;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;

    bool dragging = false;
    /// The offset less the pointer's place, when the drag began.
    Vec2 grip{0};
    Vec2 lastOffset{0};
    Vec2 velocity{0};
};

}  // namespace slurpkin
