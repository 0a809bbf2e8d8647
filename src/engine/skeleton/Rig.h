#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/skeleton/RigAnimation.h"
#include "engine/skeleton/Skin.h"

namespace slurpkin {

class DataNode;

/// A joint of a rig, placed in canvas units relative to its parent. Bones refer only to bones before them.
struct RigBone {
    enum Channel { X, Y, Turn, ScaleX, ScaleY, Skew, ChannelCount };
    static constexpr int kNone = -1;

    std::string name;
    int parent = kNone;
    Vec2 at{0};
    float turn = 0;
    Vec2 scale{1};
    /// Its frame is the mirror image of its parent's, so that one curve moves a pair of bones symmetrically.
    bool mirrors = false;
    /// The bone at which its y axis points. With a `length`, it also stretches so that this length reaches there.
    int toward = kNone;
    float length = 0;
    /// It shifts by up to `range` in the direction in which that bone was pinned, as a pupil does.
    int watches = kNone;
    float range = 0;
    /// The end of a floppy part: the bone swings so that this point lags behind the body's movement.
    std::optional<Vec2> springTip;
};

/// A place on a bone that shows at most one attachment at a time. Slots are drawn in their order.
struct RigSlot {
    enum Channel { Red, Green, Blue, Alpha, ChannelCount };
    static constexpr int kNone = -1;

    std::string name;
    int bone = 0;
    /// The name of the attachment shown at rest.
    std::string shows;
    /// Added to the skeleton's sorting order, so that things of the scene can stand between the parts of one rig.
    int order = 0;
    /// A slot without which this one is hidden, and whose colour it shares: a pupil needs the white of its eye.
    int needs = kNone;
};

/// The unchanging data of a cut-out character, as read from an `X.rig.yaml` (see docs/rigs.md).
class Rig {
public:
    /// `key` is the rig's asset key; its sheets are named relative to it. Throws `DataError`.
    static Rig Read(const DataNode& file, std::string_view key);

    const RigAnimation* FindAnimation(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    /// -1 when there is none.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;

    /// The key of every sprite of every skin.
    std::set<std::string> Sprites() const;
    RigPose RestPose() const;
    static int BoneChannel(int bone, RigBone::Channel channel) { return bone * RigBone::ChannelCount + channel; }
    int SlotChannel(int slot, RigSlot::Channel channel) const;

    std::string key;
    std::vector<RigBone> bones;
    std::vector<RigSlot> slots;
    /// What every skin has unless it brings its own.
    Skin commonSkin;
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, RigAnimation, std::less<>> animations;
    /// Seconds over which one animation gives way to the next, unless the caller says otherwise.
    float defaultMix = 0.15f;
};

}  // namespace slurpkin
