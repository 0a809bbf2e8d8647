#pragma once

#include "engine/ui/Layout.h"

namespace slurpkin {

/// Fills its parent. Where that is narrower than 1080 it scales itself down and grows to match, so that whatever is
/// inside can be laid out for at least 1080 by 1920. A strip of `keepBottom` along the parent's bottom edge keeps its
/// full height: what is laid out to stay clear of it still does, however much the rest shrinks.
class NarrowFit final : public Layout {
public:
    static void Describe(Schema<NarrowFit>& schema);

    void Arrange() override;

    float keepBottom = 0;
};

}  // namespace slurpkin
