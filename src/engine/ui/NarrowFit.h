#pragma once

#include "engine/ui/Layout.h"

namespace slurpkin {

/// Fills its parent. Where that is narrower than 1080 it scales itself down and grows to match, so that whatever is
/// inside can be laid out for at least 1080 by 1920.
class NarrowFit final : public Layout {
public:
    void Arrange() override;
};

}  // namespace slurpkin
