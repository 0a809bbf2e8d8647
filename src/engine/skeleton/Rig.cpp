/*
 * Builds a rig from its data, finds its parts by name, and fixes where each bone's and slot's
 * numbers sit in a pose's flat list of channels. Bone channels come first and slot channels
 * follow, so the number of bones must be final before a slot channel is worked out.
 */
#include "engine/skeleton/Rig.h"

#include <algorithm>

#include "engine/assets/DataNode.h"
#include "engine/skeleton/RigAnimationReader.h"
#include "engine/skeleton/RigBodyReader.h"

namespace slurpkin {
namespace {

template <class T>
int IndexOf(const std::vector<T>& parts, std::string_view name) {
    // Searches from the front, so the first of several equal names wins.
    const auto found = std::ranges::find(parts, name, &T::name);
    return found == parts.end() ? -1 : static_cast<int>(found - parts.begin());
}

template <class Map>
const typename Map::mapped_type* Lookup(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

Rig Rig::Read(const DataNode& file, std::string_view key) {
    file.AllowOnly({"mix", "bones", "slots", "groups", "art", "skins", "poses", "layers", "animations"});
    Rig rig;
    rig.key = key;
    if (const DataNode* mix = file.Find("mix")) rig.defaultMix = mix->AsFloat();
    // The body goes first: reading animations turns names into channel numbers and checks
    // attachments against the slots and skins already in `rig`.
    const RigNames names = ReadRigBody(file, rig);
    ReadRigAnimations(file, names, rig);
    return rig;
}

const RigAnimation* Rig::FindAnimation(std::string_view name) const {
    return Lookup(animations, name);
}

const Skin* Rig::FindSkin(std::string_view name) const {
    return Lookup(skins, name);
}

int Rig::FindBone(std::string_view name) const {
    return IndexOf(bones, name);
}

int Rig::FindSlot(std::string_view name) const {
    return IndexOf(slots, name);
}

std::set<std::string> Rig::Sprites() const {
    std::set<std::string> sprites;
    commonSkin.CollectSprites(sprites);
    for (const auto& [name, skin] : skins) skin.CollectSprites(sprites);
    return sprites;
}

RigPose Rig::RestPose() const {
    RigPose pose;
    // New channels are zero, which is the rest pose.
    pose.channels.resize(bones.size() * RigBone::ChannelCount + slots.size() * RigSlot::ChannelCount);
    // The pose only views these names, so the rig must outlive it.
    for (const RigSlot& slot : slots) pose.shown.emplace_back(slot.shows);
    return pose;
}

int Rig::SlotChannel(int slot, RigSlot::Channel channel) const {
    // With 10 bones, channels 0 to 59 are theirs, and the Blue of slot 2 is 60 + 8 + 2 = 70.
    return static_cast<int>(bones.size()) * RigBone::ChannelCount + slot * RigSlot::ChannelCount + channel;
}

}  // namespace slurpkin
