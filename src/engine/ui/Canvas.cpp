/*
 * Fits a root canvas to the main camera's view and gives canvases that sort themselves their own
 * place in the drawing order.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Screen.h"

namespace slurpkin {

SLURPKIN_COMPONENT(Canvas);

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("overrideSorting", &Canvas::overrideSorting);
    schema.Field("sortingLayer", &Canvas::sortingLayer);
    schema.Field("sortingOrder", &Canvas::sortingOrder);
}

void Canvas::Arrange() {
    if (!IsRoot()) return;
    const Rect view = Camera::Main().View();
    GameObject& object = Object();
    object.SetSize({kCanvasHeight * Screen::Aspect(), kCanvasHeight});
    // Dividing by the parent's world scale cancels it, so a view 19.2 units high always gives a
    // world scale of 0.01.
    object.SetLocalScale(Vec2{view.Size().y / kCanvasHeight} / object.Parent()->WorldScale());
    object.SetPosition(view.At(object.Pivot()));
}

void Canvas::EnterSubtree(DrawList& list) {
    if (SortsItself()) list.BreakOut(Sort());
}

}  // namespace slurpkin
