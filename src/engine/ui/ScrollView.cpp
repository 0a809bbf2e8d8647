/*
 * Scrolls by moving the content's anchored position; the offset is not stored but read back from
 * where the content stands. Drags set the offset directly, while the wheel only sets a velocity.
 * Animate then either glides on that velocity or, during a drag, measures it for the release, and
 * finally updates the scrollbars.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/ui/Scrollbar.h"

namespace slurpkin {
namespace {

// Rates are per second, lengths in canvas units.
constexpr float kFriction = 3;
constexpr float kBrakingPastEnd = 30;
constexpr float kSpringRate = 14;
/// How quickly the speed that a drag leaves behind follows the finger's.
constexpr float kSpeedTracking = 25;
// With a friction of 3, a glide stopped at this speed had about 4 units left to go.
constexpr float kRestingSpeed = 12;
constexpr float kRestingDistance = 0.5f;
/// No pull takes the content further than this past an end.
constexpr float kLongestStretch = 220;
constexpr float kWheelStep = 160;

/// What is left of something that dies away at `rate`.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

// Leaves offsets inside the range alone and compresses the excess. A small pull moves the content
// about half as far, one of 440 moves it 110, and the result approaches the longest stretch
// without reaching it.
float Stretched(float offset, float range) {
    const float inside = std::clamp(offset, 0.0f, range);
    const float pull = offset - inside;
    return inside + pull * kLongestStretch / (std::abs(pull) + 2 * kLongestStretch);
}

}  // namespace

SLURPKIN_COMPONENT(ScrollView);

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Field("content", &ScrollView::content);
    schema.Field("horizontal", &ScrollView::horizontal);
    schema.Field("vertical", &ScrollView::vertical);
    schema.Optional("horizontalScrollbar", &ScrollView::horizontalScrollbar);
    schema.Optional("verticalScrollbar", &ScrollView::verticalScrollbar);
}

void ScrollView::Awake() {
    for (const int axis : {0, 1}) {
        const Ref<Scrollbar>& bar = axis == 0 ? horizontalScrollbar : verticalScrollbar;
        if (!bar) continue;
        // The bar raises this only from SetValue, not from Show, so ShowOnBars does not call back
        // into the view. Starting from the present position keeps the other axis where it is.
        bar->onValueChanged.Add(this, [this, axis](float value) {
            Vec2 position = NormalizedPosition();
            position[axis] = value;
            SetNormalizedPosition(position);
        });
    }
}

Vec2 ScrollView::Offset() const {
    const Rect view = Viewport().LocalRect();
    const Rect rect = content->LocalRect();
    const Vec2 position = content->LocalPosition();
    // Grows as the content moves left or up: a content whose top edge is 100 above the viewport's
    // has a y offset of 100.
    return {view.min.x - (position.x + rect.min.x), position.y + rect.max.y - view.max.y};
}

Vec2 ScrollView::Range() const {
    const Vec2 excess = content->Size() - Viewport().Size();
    return {std::max(0.0f, excess.x), std::max(0.0f, excess.y)};
}

void ScrollView::SetOffset(Vec2 offset) {
    // The zero factor holds an axis that does not scroll in place, whatever offset is asked for.
    const Vec2 move = (offset - Offset()) * Vec2{horizontal ? -1 : 0, vertical ? 1 : 0};
    content->SetAnchoredPosition(content->AnchoredPosition() + move);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 offset = Offset();
    const Vec2 range = Range();
    // An axis with nothing to scroll reports its start, 0 or 1, instead of dividing by zero.
    return {range.x > 0 ? offset.x / range.x : 0, range.y > 0 ? 1 - offset.y / range.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // A glide still under way would carry the content off the position set here.
    velocity = Vec2{0};
    SetOffset(Vec2{position.x, 1 - position.y} * Range());
}

Vec2 ScrollView::PlaceOf(const PointerEvent& event) const {
    return Viewport().WorldTransform().Inverse().Apply(event.world) * Vec2{-1, 1};
}

void ScrollView::OnPointerDown(const PointerEvent& /*event*/) {
    velocity = Vec2{0};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragging = true;
    lastOffset = Offset();
    grip = lastOffset - PlaceOf(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // OnDisable ends a drag, so moves that still arrive afterwards are ignored.
    if (!dragging) return;
    const Vec2 wanted = grip + PlaceOf(event);
    SetOffset({Stretched(wanted.x, Range().x), Stretched(wanted.y, Range().y)});
}

void ScrollView::OnEndDrag() {
    dragging = false;
}

void ScrollView::OnWheel(Vec2 notches) {
    // Most mice have one wheel, so it also turns a view that only runs sideways.
    const Vec2 step = Vec2{vertical ? notches.x : notches.x - notches.y, -notches.y} * kWheelStep;
    const Vec2 offset = Offset();
    for (const int axis : {0, 1}) {
        // A glide covers its speed over the friction; aim it so that it ends inside the range.
        const float goal = std::clamp(offset[axis] + velocity[axis] / kFriction + step[axis], 0.0f, Range()[axis]);
        // From rest with 160 to go this gives a speed of 480. Further notches add to the goal of
        // the glide under way.
        velocity[axis] = (goal - offset[axis]) * kFriction;
    }
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = Vec2{0};
}

void ScrollView::Animate() {
    const float seconds = Time::UnscaledDeltaTime();
    if (!dragging) {
        Glide(seconds);
    } else if (seconds > 0) {
        // Blends by elapsed time, so the frame rate hardly matters: at 60 frames a second about a
        // third comes from the newest movement. A finger held still lets the speed fade, so
        // releasing it then starts no glide.
        velocity = Lerp((Offset() - lastOffset) / seconds, velocity, Decay(kSpeedTracking, seconds));
        lastOffset = Offset();
    }
    ShowOnBars();
}

void ScrollView::Glide(float seconds) {
    Vec2 offset = Offset();
    for (const int axis : {0, 1}) {
        float& place = offset[axis];
        float& speed = velocity[axis];
        // The range is read anew each frame, so content that has shrunk also springs back to its
        // end.
        const float inside = std::clamp(place, 0.0f, Range()[axis]);
        const float past = place - inside;
        speed *= Decay(past == 0 ? kFriction : kBrakingPastEnd, seconds);
        if (std::abs(speed) < kRestingSpeed || !Scrolls(axis)) speed = 0;
        // The decay alone would never quite arrive, so the last half unit is dropped at once.
        const float stillPast = std::abs(past) < kRestingDistance ? 0 : past * Decay(kSpringRate, seconds);
        place = inside + stillPast + speed * seconds;
    }
    SetOffset(offset);
}

void ScrollView::ShowOnBars() const {
    const Vec2 position = NormalizedPosition();
    const Vec2 view = Viewport().Size();
    const Vec2 range = Range();
    // The share is the view over the whole content: a view of 500 with a range of 1500 gives 0.25.
    if (horizontalScrollbar) horizontalScrollbar->Show(position.x, range.x > 0 ? view.x / (view.x + range.x) : 1);
    if (verticalScrollbar) verticalScrollbar->Show(position.y, range.y > 0 ? view.y / (view.y + range.y) : 1);
}

}  // namespace slurpkin
