#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Event.h"
#include "engine/skeleton/Skin.h"

namespace slurpkin {

class Puppet;
class Rig;

/// A rig as a field of a component: data files write its key, and it is read once.
struct RigAsset {
    static RigAsset Load(std::string_view key);

    explicit operator bool() const { return rig != nullptr; }
    const Rig& operator*() const { return *rig; }
    const Rig* operator->() const { return rig.get(); }

    std::shared_ptr<const Rig> rig;
};

void Decode(const DataNode& node, RigAsset& asset, const DecodeContext& context);

/// Shows and animates a rig, in the world or on the canvas, with the rig's origin on its object. Animations play on
/// numbered tracks, each over those below it (see docs/rigs.md). It can be set up while its object is off; time passes
/// for it only while it is on. Whatever takes a name throws when the rig lacks it, except the `Find` methods.
class Skeleton final : public Drawable {
public:
    static void Describe(Schema<Skeleton>& schema);

    Skeleton();
    ~Skeleton() override;

    /// Plays it now and drops the track's queue. `mix` is the seconds it takes to take over; by default the rig's.
    void SetAnimation(int track, std::string_view name, bool loop, std::optional<float> mix = {});
    /// Queues it: after the end of the one before, or `delay` seconds after that one's start.
    void AddAnimation(int track, std::string_view name, bool loop, float delay = 0, std::optional<float> mix = {});
    /// Hands the rig back to the tracks below. The track is free once the mix is over.
    void SetEmptyAnimation(int track, float mix);
    void AddEmptyAnimation(int track, float mix, float delay = 0);

    /// Empty while the track is free or mixing to empty. An animation that has ended stays current until it is
    /// replaced.
    const std::string& CurrentAnimation(int track) const;
    /// Seconds since the track's current animation started.
    float AnimationTime(int track) const;
    float AnimationLength(std::string_view name) const;
    bool IsTrackFree(int track) const;

    const Skin* FindSkin(std::string_view name) const;
    const Skin& GetSkin() const;
    /// Also returns the slots to their set-up: what `SetAttachment` placed is gone.
    void SetSkin(Skin skin);
    void SetSkin(std::string_view name);
    /// -1 when there is none.
    int FindSlot(std::string_view name) const;
    void SetAttachment(int slot, const Attachment& attachment);
    /// What the slot shows now, or null.
    const Attachment* ShownAttachment(int slot) const;
    Vec2 BonePosition(std::string_view bone) const;

    /// For the `Check` of a component that plays or wears these.
    void RequireAnimations(const std::vector<std::string>& names) const;
    void RequireSkins(const std::vector<std::string>& names) const;

    void Check() const override;
    void Awake() override;
    void Animate() override;
    void Draw(DrawList& list) override;

    RigAsset rig;
    Color color;
    float timeScale = 1;
    /// Plays on real time, also while the game stands still.
    bool unscaled = false;
    /// On the canvas it is measured in canvas units and drawn in hierarchy order, like an image.
    bool onCanvas = false;
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

    /// With the name of an animation's event.
    Event<const std::string&> onEvent;
    /// With the name of an animation that has reached its end; a looping one does so every time round.
    Event<const std::string&> onComplete;

private:
    /// Made on first use, with the template's skin and animation.
    Puppet& GetPuppet() const;
    Affine RigToWorld() const;
    void HoldSprites();
    void PinFollowingBones();

    std::string initialSkin;
    std::string initialAnimation;
    bool loopInitialAnimation = true;
    /// Bones by name, each held on an object of the scene for as long as that is active.
    std::map<std::string, Ref<GameObject>> follow;

    mutable std::unique_ptr<Puppet> puppet;
    /// What the present skin can show. Other skins' sheets stay unloaded.
    std::map<std::string, Sprite> sprites;
};

}  // namespace slurpkin
