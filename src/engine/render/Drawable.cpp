/*
 * Walks an object tree depth first and lets the enabled drawables add to a `DrawList`. Inactive or
 * fully transparent objects are skipped with all below them. Each object's state lives in a scope
 * that ends after its children, so siblings never see it.
 */
#include "engine/render/Drawable.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Faults.h"

namespace slurpkin {
namespace {

template <class Visit>
void ForEachDrawable(const GameObject& object, Visit visit) {
    for (const std::unique_ptr<Component>& component : object.Components()) {
        auto* drawable = component->Enabled() ? dynamic_cast<Drawable*>(component.get()) : nullptr;
        if (drawable != nullptr) Guarded(typeid(*drawable), [&] { visit(*drawable); });
    }
}

}  // namespace

Affine Drawable::PictureToWorld() const {
    const Affine& world = Object().WorldTransform();
    return {world.x / kPixelsPerUnit, world.y / kPixelsPerUnit, world.origin};
}

void DrawTree(const GameObject& object, DrawList& list) {
    if (!object.ActiveSelf() || object.alpha <= 0) return;
    const DrawList::Scope subtree(list);
    list.MultiplyAlpha(object.alpha);
    // A separate pass before any `Draw`, so a group or clip also holds for drawables earlier in
    // the component order.
    ForEachDrawable(object, [&](Drawable& drawable) { drawable.EnterSubtree(list); });
    ForEachDrawable(object, [&](Drawable& drawable) {
        const DrawList::Scope own(list);
        drawable.Draw(list);
    });
    for (const GameObject* child : object.Children()) DrawTree(*child, list);
}

}  // namespace slurpkin
