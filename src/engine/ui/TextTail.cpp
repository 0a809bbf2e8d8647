/*
 * Fits an object to the end of a text in one pass of Arrange: it first tells the text how much
 * room to keep, then reads the resulting lines back for scale and position.
 */
#include "engine/ui/TextTail.h"

#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(TextTail);

void TextTail::Describe(Schema<TextTail>& schema) {
    schema.Field("text", &TextTail::text);
    schema.Optional("gap", &TextTail::gap);
}

void TextTail::Arrange() {
    if (!text || text->size <= 0) return;
    GameObject& self = Object();
    if (Text* label = self.Get<Text>()) self.SetSize({label->PreferredWidth(), self.Size().y});
    text->tailRoom = gap + self.Size().x;

    const TextLayout& lines = text->Lines();
    if (lines.FontSize() <= 0) return;
    // A text of size 40 shrunk to 30 gives 0.75, so a gap of 14 takes 10.5.
    const float scale = lines.FontSize() / text->size;
    self.SetLocalScale(scale);
    // The tail's left edge stands on the point, level with the letters, whatever its pivot.
    const Vec2 size = self.Size() * scale;
    const Vec2 place = lines.Tail() + Vec2{gap * scale, 0} + size * self.Pivot() - Vec2{0, size.y / 2};
    self.SetPosition(text->Object().WorldTransform().Apply(place));
}

}  // namespace slurpkin
