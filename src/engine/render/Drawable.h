#pragma once

#include "engine/render/SortKey.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class DrawList;

/// A component that shows something, or changes how the objects below it are shown. The callbacks come in hierarchy
/// order, only when a frame is really drawn, so they must change nothing that the game can notice.
class Drawable : public Component {
public:
    /// What this sets on the list (sorting, a group, a clip, a mask) holds for the whole object and all below it.
    virtual void EnterSubtree(DrawList& /*list*/) {}
    /// What this sets on the list holds only for what it adds. The objects' alpha is applied already.
    virtual void Draw(DrawList& /*list*/) {}

protected:
    /// For an object of the world: takes the canvas units that pictures are drawn in to the world.
    Affine PictureToWorld() const;
};

/// Adds what an object and its descendants show to the list.
void DrawTree(const GameObject& object, DrawList& list);

}  // namespace slurpkin
