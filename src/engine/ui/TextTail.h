#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace slurpkin {

/// Hangs its object just after the last word of a text, on that line, so that a label or an icon kept apart from the
/// text reads on as its next word however the text wraps. The text keeps room for it and centres the two together;
/// when the last line is full it goes on a line of its own. It is scaled as much as the text has shrunk to fit, and a
/// label is as wide as its letters.
class TextTail final : public Layout {
public:
    static void Describe(Schema<TextTail>& schema);

    void Arrange() override;

    Ref<Text> text;
    /// The space before it, at the text's full size.
    float gap = 14;
};

}  // namespace slurpkin
