/*
 * Lets the player carry a puzzle piece and settles the level by where it is let go. A drag begins
 * only while CanMove holds, follows the finger, and ends in Deliver over the target or in GoHome
 * elsewhere. Deliver reports to the enclosing LevelMap, through Check for a piece that solves the
 * level and through Lose for one that does not.
 */
#include "core/levels/MapPiece.h"

#include "core/kit/Click.h"
#include "core/levels/LevelMap.h"
#include "core/session/GameController.h"
#include "engine/scene/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace slurpkin {
namespace {

constexpr float kHomeSeconds = 0.25f;
constexpr float kDeliverSeconds = 0.15f;
/// Lifted under the finger, so that the player sees what is carried.
constexpr float kCarriedScale = 1.12f;

}  // namespace

SLURPKIN_COMPONENT(MapPiece);

void MapPiece::Describe(Schema<MapPiece>& schema) {
    schema.Field("target", &MapPiece::target);
    schema.Field("solves", &MapPiece::solves);
    schema.Field("creature", &MapPiece::creature);
    schema.Field("reaction", &MapPiece::reaction);
    schema.Optional("speech", &MapPiece::speech);
    schema.Field("says", &MapPiece::says);
}

void MapPiece::Check() const {
    creature->RequireAnimations({reaction});
}

LevelMap* MapPiece::Map() const {
    return Object().GetInParent<LevelMap>();
}

bool MapPiece::CanMove() const {
    const LevelMap* map = Map();
    return map != nullptr && !map->isFinished && GameController::Instance && GameController::Instance->canTap;
}

void MapPiece::OnBeginDrag(const PointerEvent& event) {
    if (!CanMove()) return;
    dragging = true;
    // Stops a slide home that is still running, which would pull against the finger. It comes
    // before the lift, or it would cancel that too.
    Tweens::Cancel(Object());
    // Keeps the piece from jumping to the finger: a piece at x 2 pressed at x 2.5 gives -0.5, so a
    // finger at x 4 puts it at 3.5.
    grab = Object().Position() - event.world;
    Object().SetAsLastSibling();
    Tweens::Scale(Object(), kCarriedScale, kDeliverSeconds);
    PlaySound(SFX::clickSFX);
}

void MapPiece::OnDrag(const PointerEvent& event) {
    if (!dragging) return;
    Object().SetPosition(event.world + grab);
    Map()->OnDrag(event.world);
}

void MapPiece::OnEndDrag() {
    // Clearing the flag while testing it makes an end without a begun drag do nothing.
    if (!std::exchange(dragging, false)) return;
    // Asked again because the level may have finished during the drag. The piece's own position
    // counts, not the finger's.
    if (CanMove() && target->WorldRect().Contains(Object().Position())) {
        Deliver();
    } else {
        GoHome();
    }
}

void MapPiece::Deliver() {
    Tweens::Scale(Object(), 0, kDeliverSeconds).SetEase(Ease::InBack);
    creature->SetAnimation(0, reaction, true);
    if (speech) speech->SetText(says);
    LevelMap& map = *Map();
    if (solves) {
        map.Check();
    } else {
        map.Lose();
    }
}

void MapPiece::GoHome() {
    Tweens::Scale(Object(), 1, kHomeSeconds);
    Tweens::MoveAnchored(Object(), home, kHomeSeconds).SetEase(Ease::OutBack);
}

}  // namespace slurpkin
