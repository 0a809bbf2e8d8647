/*
 * Places active children one after another along one axis and aligns each by itself on the other.
 * Arrange settles sizes first, texts and then the object, because the positions are computed from
 * them.
 */
#include "engine/ui/RowLayout.h"

#include <algorithm>

#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"

namespace slurpkin {

SLURPKIN_COMPONENT(RowLayout);

void RowLayout::Describe(Schema<RowLayout>& schema) {
    schema.Field("vertical", &RowLayout::vertical);
    schema.Field("spacing", &RowLayout::spacing);
    schema.Field("padding", &RowLayout::padding);
    schema.Field("align", &RowLayout::align);
    schema.Field("hugText", &RowLayout::hugText);
    schema.Field("fitContent", &RowLayout::fitContent);
}

float RowLayout::RowLength() const {
    float length = 0;
    for (const GameObject* child : Object().Children()) {
        if (child->ActiveSelf()) length += child->Size()[Axis()] + spacing;
    }
    // Each child added a spacing, one too many: three of 100 with spacing 10 make 330, less 10. An
    // empty row would otherwise be negative.
    return std::max(0.0f, length - spacing);
}

void RowLayout::HugTexts() {
    for (GameObject* child : Object().Children()) {
        Text* text = child->ActiveSelf() ? child->Get<Text>() : nullptr;
        if (text == nullptr) continue;
        // What remains after padding, the other children and the spacings. Texts are handled in
        // order, so a later one sees the widths already given to earlier ones.
        const float room = Object().Size().x - padding.Size().x - (RowLength() - child->Size().x);
        const float wanted = text->PreferredWidth();
        child->SetSize({fitContent ? wanted : std::min(wanted, std::max(room, 1.0f)), child->Size().y});
    }
}

void RowLayout::Arrange() {
    if (hugText && !vertical) HugTexts();
    GameObject& object = Object();
    const int axis = Axis();
    const float length = RowLength();
    if (fitContent) {
        Vec2 size = object.Size();
        size[axis] = length + padding.Size()[axis];
        object.SetSize(size);
    }

    const Rect area = padding.Inset(object.LocalRect());
    const Rect row = align.Place(Vec2{length}, area);
    float used = 0;
    for (GameObject* child : object.Children()) {
        if (!child->ActiveSelf()) continue;
        const Vec2 size = child->Size();
        Vec2 corner = align.Place(size, area).min;
        // The y axis points up, so a column counts down from its top edge.
        corner[axis] = vertical ? row.max.y - used - size.y : row.min.x + used;
        child->SetLocalPosition(corner + size * child->Pivot());
        used += size[axis] + spacing;
    }
}

}  // namespace slurpkin
