#pragma once

#include "engine/ui/Layout.h"

namespace slurpkin {

/// Lines the active children up from left to right, or from the top down, each at its own size.
class RowLayout final : public Layout {
public:
    static void Describe(Schema<RowLayout>& schema);

    void Arrange() override;

    bool vertical = false;
    float spacing = 0;
    Padding padding;
    Alignment align;
    /// Makes a text in a row as wide as its letters, or as the room that the other children leave it.
    bool hugText = false;
    /// Sizes the object to the length of the row.
    bool fitContent = false;

private:
    int Axis() const { return vertical ? 1 : 0; }
    float RowLength() const;
    void HugTexts();
};

}  // namespace slurpkin
