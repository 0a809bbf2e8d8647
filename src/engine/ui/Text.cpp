/*
 * Lays out and draws a label, translated if it has a key. Two caches hold one layout for the
 * rectangle and one without limits, so measuring the width does not discard the layout being
 * drawn.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/scene/Schema.h"
#include "engine/ui/Localization.h"

namespace slurpkin {

SLURPKIN_COMPONENT(Text);

void Text::Describe(Schema<Text>& schema) {
    schema.Field("text", &Text::text);
    schema.Field("key", &Text::key);
    schema.Field("size", &Text::size);
    schema.Field("minSize", &Text::minSize);
    schema.Field("color", &Text::color);
    schema.Field("outline", &Text::outline);
    schema.Field("outlineColor", &Text::outlineColor);
    schema.Field("align", &Text::align);
    schema.Field("wrap", &Text::wrap);
    schema.Field("lineSpacing", &Text::lineSpacing);
    schema.Field("sprites", &Text::sprites);
}

void Text::Awake() {
    if (key.empty()) return;
    // The default is copied before `text` is overwritten. A language without the entry therefore
    // falls back to the original, not to the previous translation.
    const auto translate = [this, fallback = text] { text = Localization::Get(key, fallback); };
    translate();
    Localization::onLanguageChanged.Add(this, translate);
}

TextStyle Text::Style(bool boxed) const {
    // Without a box there is nothing to fit, so wrapping, shrinking and tail room are turned off.
    return {.size = size,
            .minSize = boxed ? std::min(minSize, size) : 0,
            .alignment = align.fraction,
            .wrap = boxed && wrap,
            .lineSpacing = lineSpacing,
            .outlineWidth = outline,
            .tailRoom = boxed ? tailRoom : 0,
            .sprites = sprites};
}

const TextLayout& Text::Cache::Get(const std::string& newText, const TextStyle& newStyle, const Rect& newBox) {
    // Compares values at each call, so the public fields can be changed directly without telling
    // the cache.
    if (!layout || text != newText || style != newStyle || box != newBox) {
        text = newText;
        style = newStyle;
        box = newBox;
        layout.emplace(text, style, box);
    }
    return *layout;
}

float Text::PreferredWidth() {
    // Rounded up with room to spare, or a box of exactly this width could make the text shrink.
    return std::ceil(unboxed.Get(text, Style(false), {}).Size().x + 2 * outline) + 1;
}

const TextLayout& Text::Lines() {
    const Rect box = Object().LocalRect();
    // A width of zero counts as no box.
    return shown.Get(text, Style(box.Size().x > 0), box);
}

void Text::Draw(DrawList& list) {
    if (!text.empty()) Lines().Draw(list, Object().WorldTransform(), color, outlineColor);
}

}  // namespace slurpkin
