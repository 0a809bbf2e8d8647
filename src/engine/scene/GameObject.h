#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace slurpkin {

class Component;
class DataNode;

/// A named node of the scene's tree that carries components.
///
/// Every object has a rectangle, hung on its parent's by anchors. Objects of the world leave it at no size, and their
/// anchored position is then simply their local position.
class GameObject final : public Tracked {
public:
    /// A new, active, empty object. The scene owns it; without a parent it stands at the top.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    /// Takes effect at the end of the frame, for the children too.
    void Destroy();
    bool IsBeingDestroyed() const;
    /// Moves the object to the top of the tree, where loading another scene leaves it alone.
    void KeepAcrossScenes();

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // The tree. Only the scene's root has no parent.
    GameObject* Parent() const { return parent; }
    const std::vector<GameObject*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    GameObject& Child(int index) const;
    /// The nearest descendant of that name, or null.
    GameObject* Find(std::string_view descendantName) const;
    bool IsWithin(const GameObject& ancestor) const;
    /// Appends the object to the new parent's children. Its local values stay, unless it is to keep its place in the
    /// world (position, rotation and scale).
    void SetParent(GameObject* newParent, bool keepWorldPlace = false);
    int SiblingIndex() const;
    /// Later siblings are drawn in front. The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount()); }
    /// The names from the top down, joined by "/".
    std::string Path() const;

    // The place, relative to the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    /// Degrees, counter-clockwise. Not wrapped.
    float LocalRotation() const { return rotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return scale; }
    void SetLocalScale(Vec2 value);
    void SetLocalScale(float value) { SetLocalScale(Vec2{value}); }

    // The place in the world.
    const Affine& WorldTransform() const;
    Vec2 Position() const { return WorldTransform().origin; }
    void SetPosition(Vec2 position);
    float Rotation() const;
    void SetRotation(float degrees) { SetLocalRotation(degrees - (Rotation() - rotation)); }
    Vec2 WorldScale() const;

    // The rectangle. Anchors and the pivot are fractions, from the bottom left.
    const Rect& Anchors() const { return anchors; }
    void SetAnchors(const Rect& fractions);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 fraction);
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond what the anchors span; the whole size where they coincide.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 size);
    Vec2 Size() const;
    void SetSize(Vec2 size) { SetSizeDelta(size - (Size() - sizeDelta)); }
    /// The rectangle's corners, each measured from its anchor.
    Rect Offsets() const;
    void SetOffsets(const Rect& offsets);
    /// Around the pivot, before scaling.
    Rect LocalRect() const;
    Rect WorldRect() const { return WorldTransform().Apply(LocalRect()); }

    /// `alpha` multiplied by that of every ancestor.
    float WorldAlpha() const;

    // Components.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// The first component of that class, or null.
    template <class T>
    T* Get() const;
    /// As `Get`, but throws when there is none.
    template <class T>
    T& Require() const;
    /// On this object or below it, active or not.
    template <class T>
    T* GetInChildren() const;
    template <class T>
    std::vector<T*> GetAllInChildren() const;
    /// On this object or above it.
    template <class T>
    T* GetInParent() const;
    /// On an active object the component wakes at once.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::unique_ptr<Component>(new T())));
    }
    Component& Add(std::unique_ptr<Component> component);

    /// Calls `visit` for this object and then for each below it, in hierarchy order. It must not change the tree.
    template <class Visit>
    void ForEachInTree(Visit&& visit) {
        visit(*this);
        for (GameObject* child : children) child->ForEachInTree(visit);
    }

    std::string name;
    std::string tag;
    /// For physics queries and the game's own use; drawing goes by sorting layers.
    int layer = 0;
    /// Fades the object and everything below it.
    float alpha = 1;
    /// The piece of a template that this object was built from, if any.
    std::shared_ptr<const DataNode> source;

private:
    friend class Scene;

    GameObject();

    Vec2 AnchorPoint() const;
    void Moved();
    void Detach();
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);
    [[noreturn]] void ThrowMissing(const std::type_info& component) const;

    GameObject* parent = nullptr;
    std::vector<GameObject*> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec2 anchoredPosition{0};
    Vec2 scale{1};
    float rotation = 0;
    Rect anchors{Vec2{0.5f}, Vec2{0.5f}};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{0};
    mutable Affine world;
    mutable bool worldIsStale = true;

    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool doomed = false;
    bool keptAcrossScenes = false;
};

template <class T>
T* GameObject::Get() const {
    for (const std::unique_ptr<Component>& component : components) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
T& GameObject::Require() const {
    T* found = Get<T>();
    if (found == nullptr) ThrowMissing(typeid(T));
    return *found;
}

template <class T>
T* GameObject::GetInChildren() const {
    T* found = Get<T>();
    for (size_t i = 0; found == nullptr && i < children.size(); ++i) found = children[i]->GetInChildren<T>();
    return found;
}

template <class T>
std::vector<T*> GameObject::GetAllInChildren() const {
    std::vector<T*> all;
    if (T* own = Get<T>()) all.push_back(own);
    for (const GameObject* child : children) {
        for (T* found : child->GetAllInChildren<T>()) all.push_back(found);
    }
    return all;
}

template <class T>
T* GameObject::GetInParent() const {
    T* found = Get<T>();
    return found != nullptr || parent == nullptr ? found : parent->GetInParent<T>();
}

}  // namespace slurpkin
