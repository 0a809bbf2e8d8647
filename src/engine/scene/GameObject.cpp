/*
 * Maintains the object tree and what objects derive from their ancestors. Activity is pushed down
 * the tree at once, whenever a flag or a parent changes. World transforms are cached: a change
 * only marks the subtree stale, and the next reader recomputes. Rotation, scale, alpha and size
 * are worked out anew at each request by climbing the parents.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/Component.h"
#include "engine/scene/Faults.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Use.h"

namespace slurpkin {

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    GameObject& object = Use<Scene>().NewObject();
    object.name = std::move(name);
    object.SetParent(parent);
    return object;
}

void GameObject::Destroy() {
    // `exchange` returns the old flag, so the scene is told once, however often this is called.
    if (!std::exchange(doomed, true)) Use<Scene>().Doom(*this);
}

bool GameObject::IsBeingDestroyed() const {
    // Descendants of a doomed object count as well, though their own flag is not set.
    return doomed || (parent != nullptr && parent->IsBeingDestroyed());
}

void GameObject::KeepAcrossScenes() {
    SetParent(nullptr, true);
    keptAcrossScenes = true;
}

void GameObject::SetActive(bool active) {
    activeSelf = active;
    RefreshActive();
}

// The flags of the whole subtree change first, and everything wakes before anything is enabled, so that a callback
// never meets a neighbour that is half-way there.
void GameObject::RefreshActive() {
    // The components are gathered before any callback runs, so the walk over the tree is finished
    // by the time callbacks can change it.
    std::vector<Component*> affected;
    PropagateActive(affected);
    for (Component* component : affected) component->Wake();
    for (Component* component : affected) component->SyncRunning();
}

void GameObject::PropagateActive(std::vector<Component*>& affected) {
    const bool active = activeSelf && (parent == nullptr || parent->activeInHierarchy);
    // Descendants depend on this object only through this flag, so if it stays the same nothing
    // below can change. Switching on an object under an inactive parent ends here.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    for (const std::unique_ptr<Component>& component : components) {
        // Ends what `StartRoutine` began, even if the object is switched on again before those
        // routines get their next turn. Flows from `StartTask` are not affected.
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (GameObject* child : children) child->PropagateActive(affected);
}

GameObject& GameObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return *children[static_cast<size_t>(index)];
}

GameObject* GameObject::Find(std::string_view descendantName) const {
    // Breadth first, so a shallow match wins over a deeper one. The object itself is not a
    // candidate. The list grows during the walk, hence an index and not an iterator.
    std::vector<GameObject*> queue = children;
    for (size_t i = 0; i < queue.size(); ++i) {
        GameObject* candidate = queue[i];
        if (candidate->name == descendantName) return candidate;
        queue.insert(queue.end(), candidate->children.begin(), candidate->children.end());
    }
    return nullptr;
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    return this == &ancestor || (parent != nullptr && parent->IsWithin(ancestor));
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPlace) {
    if (newParent == nullptr) newParent = &Use<Scene>().Root();
    // A cycle would make the recursive climbs endless. The test comes before any change, so after
    // the exception the object is still where it was.
    if (newParent->IsWithin(*this)) throw std::logic_error(fmt::format("{} cannot be put inside itself", Path()));

    // Read before `Detach`, since these values are computed through the old parent.
    const Vec2 worldPosition = Position();
    const float worldRotation = Rotation();
    const Vec2 worldScale = WorldScale();
    Detach();
    parent = newParent;
    parent->children.push_back(this);
    Moved();
    if (keepWorldPlace) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vec2 parentScale = parent->WorldScale();
        // A world scale of 2 under a parent scaled by 4 needs a local scale of 0.5. Where the
        // parent's scale is 0 on an axis no local value could do that, and the old one stays.
        if (parentScale.x != 0 && parentScale.y != 0) SetLocalScale(worldScale / parentScale);
    }
    // The new parent may be active where the old one was not, or the reverse.
    RefreshActive();
}

void GameObject::Detach() {
    if (parent != nullptr) std::erase(parent->children, this);
    parent = nullptr;
}

int GameObject::SiblingIndex() const {
    // Needs a parent, as does `SetSiblingIndex`; the scene's root has none.
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void GameObject::SetSiblingIndex(int index) {
    std::erase(parent->children, this);
    // The index counts the siblings without this object, which has just been taken out. In A, B,
    // C, moving A to 1 gives B, A, C, and moving it to 9 is clamped to 2 and gives B, C, A.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), this);
}

std::string GameObject::Path() const {
    // The topmost object is left out: B in A under the root reads `A/B`.
    return parent != nullptr && parent->parent != nullptr ? parent->Path() + "/" + name : name;
}

void GameObject::SetLocalRotation(float degrees) {
    // Setting the same value again does not mark the subtree stale. The other setters here work
    // alike.
    if (std::exchange(rotation, degrees) != degrees) Moved();
}

void GameObject::SetLocalScale(Vec2 value) {
    if (std::exchange(scale, value) != value) Moved();
}

void GameObject::SetAnchors(const Rect& fractions) {
    if (std::exchange(anchors, fractions) != fractions) Moved();
}

void GameObject::SetPivot(Vec2 fraction) {
    // The pivot and the size shift the local rectangle in which children are anchored, so these
    // too make the whole subtree stale.
    if (std::exchange(pivot, fraction) != fraction) Moved();
}

void GameObject::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(anchoredPosition, position) != position) Moved();
}

void GameObject::SetSizeDelta(Vec2 size) {
    if (std::exchange(sizeDelta, size) != size) Moved();
}

// A fresh transform implies fresh ancestors, so the descendants of a stale one are stale already.
void GameObject::Moved() {
    if (std::exchange(worldIsStale, true)) return;
    for (GameObject* child : children) child->Moved();
}

const Affine& GameObject::WorldTransform() const {
    if (worldIsStale) {
        const Affine local = Affine::From(LocalPosition(), rotation, scale);
        // Asking the parent first refreshes any stale ancestors, so this object never becomes
        // fresh below a stale one, which `Moved` relies on.
        world = parent != nullptr ? parent->WorldTransform() * local : local;
        worldIsStale = false;
    }
    return world;
}

void GameObject::SetPosition(Vec2 position) {
    // The inverse takes the world position into the parent's space, where local positions are
    // measured.
    SetLocalPosition(parent->WorldTransform().Inverse().Apply(position));
}

float GameObject::Rotation() const {
    return parent != nullptr ? parent->Rotation() + rotation : rotation;
}

Vec2 GameObject::WorldScale() const {
    return parent != nullptr ? parent->WorldScale() * scale : scale;
}

float GameObject::WorldAlpha() const {
    return parent != nullptr ? parent->WorldAlpha() * alpha : alpha;
}

Vec2 GameObject::AnchorPoint() const {
    // The pivot picks a point between the anchors, and that point is taken as a fraction of the
    // parent's rectangle. With anchors from 0 to 1 and a pivot of 0.5 it is the parent's middle.
    return parent != nullptr ? parent->LocalRect().At(anchors.At(pivot)) : Vec2{0};
}

Vec2 GameObject::Size() const {
    const bool stretches = parent != nullptr && anchors.min != anchors.max;
    // Under a parent 200 wide, anchors at 0.25 and 0.75 with a delta of -10 give 200 * 0.5 - 10 =
    // 90. If the anchors coincide, the delta alone is the size.
    return stretches ? parent->Size() * anchors.Size() + sizeDelta : sizeDelta;
}

Rect GameObject::Offsets() const {
    // Position 10, delta 40 and pivot 0.5 give offsets from -10 to 30. `SetOffsets` goes the other
    // way: size 40, and the point halfway along, 10.
    const Vec2 min = anchoredPosition - sizeDelta * pivot;
    return {min, min + sizeDelta};
}

void GameObject::SetOffsets(const Rect& offsets) {
    SetSizeDelta(offsets.Size());
    SetAnchoredPosition(offsets.At(pivot));
}

Rect GameObject::LocalRect() const {
    const Vec2 size = Size();
    // The origin lies at the pivot: a width of 100 with a pivot of 0.25 spans -25 to 75.
    return {-size * pivot, size - size * pivot};
}

Component& GameObject::Add(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    // Has to be set before `Wake`, which reads it. On an inactive object the two calls below do
    // nothing, and `RefreshActive` makes up for them once the object is switched on.
    added.object = this;
    added.Wake();
    added.SyncRunning();
    return added;
}

void GameObject::ThrowMissing(const std::type_info& component) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), ReadableName(component)));
}

}  // namespace slurpkin
