#pragma once

#include "engine/render/Drawable.h"

namespace slurpkin {

/// Cuts its object and everything below it off at the object's rectangle, for the eye and for the pointer.
class RectMask final : public Drawable {
public:
    void EnterSubtree(DrawList& list) override;
};

}  // namespace slurpkin
