#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/math/Math.h"

namespace slurpkin {

/// What a slot of a rig can show: one sprite, with its pivot on the slot's bone.
struct Attachment {
    std::string sprite;
};

/// A skin's changes to a bone's rest placement. They let very different bodies share the animations of one rig.
struct BoneFit {
    std::optional<Vec2> at;
    std::optional<float> turn;
    std::optional<Vec2> scale;
};

/// One look of a rig: attachments by slot and name, slot tints and bone fits. Skins are values, and compose: a dressed
/// pet is an empty skin to which the body and each worn piece were added.
class Skin {
public:
    Skin() = default;
    explicit Skin(std::string name) : name(std::move(name)) {}

    /// Takes over everything in `other`, which wins where both have something. A null skin adds nothing.
    void Add(const Skin* other);
    const Attachment* FindAttachment(int slot, std::string_view attachmentName) const;
    void CollectSprites(std::set<std::string>& keys) const;

    std::string name;
    std::map<int, std::map<std::string, Attachment, std::less<>>> attachments;
    std::map<int, Color> tints;
    std::map<int, BoneFit> fits;
};

}  // namespace slurpkin
