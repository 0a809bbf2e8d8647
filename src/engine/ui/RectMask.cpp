/*
 * Clips the draw list to the object's world rectangle before its subtree.
 */
#include "engine/ui/RectMask.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(RectMask);

void RectMask::EnterSubtree(DrawList& list) {
    list.Clip(Object().WorldRect());
}

}  // namespace slurpkin
