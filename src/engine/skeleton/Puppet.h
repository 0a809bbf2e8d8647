#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/skeleton/Rig.h"
#include "engine/skeleton/RigTrack.h"

namespace slurpkin {

/// A rig in motion: its skin, its tracks and the places of its bones. It knows nothing of scenes or drawing; it yields
/// a list of placed sprites, which the game draws and the bake tool composites.
class Puppet {
public:
    struct Part {
        const Attachment* attachment;
        /// From the sprite's canvas units to the rig's.
        Affine transform;
        Color color;
        int order;
    };

    explicit Puppet(std::shared_ptr<const Rig> rig);

    const Rig& GetRig() const { return *rig; }
    const Skin& GetSkin() const { return skin; }
    /// Also forgets what `SetAttachment` placed.
    void SetSkin(Skin newSkin);
    /// Shows this in the slot whatever the skin and the animations say.
    void SetAttachment(int slot, Attachment attachment);
    /// The keys of all the sprites that it can show with its present skin.
    std::set<std::string> Sprites() const;

    /// Higher tracks play over lower ones.
    RigTrack& Track(int index) { return tracks[index]; }
    const RigTrack::Entry* Current(int track) const;

    /// Holds a bone at a place in the rig's space, or lets it go.
    void Pin(int bone, std::optional<Affine> place) { bones[bone].pin = place; }

    /// Lets time pass and poses the rig. With 0 seconds it only shows the changes made since the last call.
    std::vector<RigNotice> Advance(float seconds);
    /// Back to front, as of the last `Advance`; valid until the skin or an attachment is changed.
    std::vector<Part> Parts() const;
    const Affine& BonePlace(int bone) const { return bones[bone].place; }
    /// What the slot shows as of the last `Advance`, or null.
    const Attachment* Shown(int slot) const;

private:
    struct BoneState {
        Affine place;
        std::optional<Affine> pin;
        /// How far the pin has drawn it from where it would be, eased so that watchers do not jump.
        Vec2 pull{0};
        /// Where the lagging tip of a springy bone is.
        std::optional<Vec2> tip;
        Vec2 tipVelocity{0};
    };

    Affine AnimatedPlace(int index) const;
    void PlaceBone(int index, float seconds);
    static void Swing(BoneState& state, Vec2 localTip, float seconds);
    Color SlotColor(int slot) const;

    std::shared_ptr<const Rig> rig;
    Skin skin;
    std::map<int, Attachment> placed;
    std::map<int, RigTrack> tracks;
    RigPose restPose;
    RigPose pose;
    std::vector<BoneState> bones;
};

}  // namespace slurpkin
