#pragma once

#include <string>

#include "engine/ui/Control.h"

namespace slurpkin {

class LevelMap;
class Skeleton;
class Text;

/// Something on a puzzle map that the player drags. Let go over its target, it is taken, the map's creature shows what
/// it thinks of it, and the level is solved or lost; let go anywhere else, it slides home.
class MapPiece final : public Control {
public:
    static void Describe(Schema<MapPiece>& schema);

    void Check() const override;
    void Start() override { home = Object().AnchoredPosition(); }
    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag() override;

private:
    LevelMap* Map() const;
    bool CanMove() const;
    void Deliver();
    void GoHome();

    Ref<GameObject> target;
    /// Whether handing it over wins the level.
    bool solves = false;
    Ref<Skeleton> creature;
    /// The creature's animation once it has the piece, looped.
    std::string reaction;
    /// What the creature then says, and where.
    Ref<Text> speech;
    std::string says;

    Vec2 home{0};
    Vec2 grab{0};
    bool dragging = false;
};

}  // namespace slurpkin
