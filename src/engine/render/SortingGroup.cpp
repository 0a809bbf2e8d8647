/*
 * Opens a group in the draw list on entering the subtree, before the object's drawables and
 * children add anything, keyed by its two described fields.
 */
#include "engine/render/SortingGroup.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(SortingGroup);

void SortingGroup::Describe(Schema<SortingGroup>& schema) {
    schema.Field("sortingLayer", &SortingGroup::sortingLayer);
    schema.Field("sortingOrder", &SortingGroup::sortingOrder);
}

void SortingGroup::EnterSubtree(DrawList& list) {
    list.BeginGroup({sortingLayer, sortingOrder});
}

}  // namespace slurpkin
