/*
 * Fills the rig section by section: bones first, then slots, groups, common art and skins, since
 * later sections look up names that earlier ones registered. Bones and slots are known by their
 * index in the rig, and a name stands for one index or for the whole family that an entry
 * declares. The list of members grows along with the rig's bones, so a bone's index also tells how
 * it is reflected, which the skins need for their fits.
 */
#include "engine/skeleton/RigBodyReader.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/DataNode.h"
#include "engine/skeleton/Rig.h"

namespace slurpkin {
namespace {

float FloatOr(const DataNode& node, std::string_view name, float fallback) {
    const DataNode* value = node.Find(name);
    return value ? value->AsFloat() : fallback;
}

bool BoolOr(const DataNode& node, std::string_view name, bool fallback) {
    const DataNode* value = node.Find(name);
    return value ? value->AsBool() : fallback;
}

/// The member of a family that goes with member `index` of another: the left ear's parent is the left temple.
int Counterpart(const std::vector<int>& family, size_t index) {
    // Wraps round when the families differ in size: for a family of two, indices 0, 1, 2 give
    // members 0, 1, 0, and a family of one serves everybody. An empty family would divide by zero,
    // but the name lookups fail rather than return one.
    return family[index % family.size()];
}

class BodyReader {
public:
    explicit BodyReader(Rig& rig) : rig(rig) {}

    RigNames Read(const DataNode& file) {
        // A bone is named once it has been read, so a parent, or a bone to point toward or watch,
        // has to come earlier in the file.
        for (const DataNode& node : file.At("bones").Entries()) ReadBones(node);
        for (const DataNode& node : file.At("slots").Entries()) ReadSlots(node);
        if (const DataNode* groups = file.Find("groups")) {
            for (const DataNode& node : groups->Entries())
                Name(names.slots, node.key, names.Slots(node.AsText(), node), node);
        }
        if (const DataNode* art = file.Find("art")) ReadArt(*art, rig.commonSkin);
        if (const DataNode* skins = file.Find("skins")) {
            for (const DataNode& node : skins->Entries()) ReadSkin(node);
        }
        return names;
    }

private:
    /// How a bone stands among the others that one entry declares.
    struct Member {
        std::string suffix;
        /// Its place and turn are those of the entry reflected, because its parent's frame does not do that already.
        bool reflected = false;
        /// Its frame is a mirror image of the rig's.
        bool flipped = false;
    };

    static void Name(RigNames::Table& table, const std::string& name, std::vector<int> members, const DataNode& where) {
        if (!table.emplace(name, std::move(members)).second) where.Fail(fmt::format("'{}' is declared twice", name));
    }

    /// Names one bone or slot of an entry, alone and as a member of the entry's family.
    static void NameMember(RigNames::Table& table, const DataNode& entry, const std::string& name, size_t index) {
        // A pair "ear" at indices 4 and 5 gives "earL" {4}, "earR" {5} and "ear" {4, 5}. An entry
        // without suffixes is already complete after this line.
        Name(table, name, {static_cast<int>(index)}, entry);
        if (name != entry.key) table[entry.key].push_back(static_cast<int>(index));
    }

    static std::vector<std::string> Suffixes(const DataNode& node) {
        // A pair wins over a count. L comes before R in each pair, which lets Counterpart match
        // left with left by position alone.
        if (BoolOr(node, "pair", false)) return {"L", "R"};
        const DataNode* count = node.Find("count");
        if (!count) return {""};
        if (count->AsInt() < 1) count->Fail("expected at least 1");
        std::vector<std::string> suffixes;
        for (int i = 1; i <= count->AsInt(); ++i) suffixes.push_back(std::to_string(i));
        return suffixes;
    }

    int OtherBone(const DataNode& node, std::string_view field, size_t index) const {
        const DataNode* name = node.Find(field);
        return name ? Counterpart(names.Bones(name->AsText(), *name), index) : RigBone::kNone;
    }

    // Leaves out whatever the node does not mention, so that the caller can tell "not given" from
    // zero. The bone's member must exist by now: for a reflected one, a place of (3, 2) becomes
    // (-3, 2).
    BoneFit ReadFit(const DataNode& node, int bone) const {
        const Member& member = members[bone];
        BoneFit fit;
        if (const DataNode* at = node.Find("at")) fit.at = at->AsVec2() * Vec2{member.reflected ? -1 : 1, 1};
        if (const DataNode* turn = node.Find("turn")) fit.turn = turn->AsFloat();
        if (const DataNode* scale = node.Find("scale")) fit.scale = scale->AsVec2();
        return fit;
    }

    void ReadBones(const DataNode& node) {
        node.AllowOnly({"parent", "at", "turn", "scale", "pair", "flip", "count", "fan", "toward", "length", "watches",
                        "range", "spring"});
        const std::vector<std::string> suffixes = Suffixes(node);
        for (size_t i = 0; i < suffixes.size(); ++i) {
            RigBone bone = ReadBone(node, i, suffixes[i]);
            // Spreads the family evenly about the entry's own turn: a fan of 20 over three bones
            // adds -20, 0 and 20, over two bones -10 and 10.
            bone.turn +=
                FloatOr(node, "fan", 0) * (static_cast<float>(i) - static_cast<float>(suffixes.size() - 1) / 2);
            // The current size is the index that the bone is about to get, so naming comes before
            // the push, which also moves the name away.
            NameMember(names.bones, node, bone.name, rig.bones.size());
            rig.bones.push_back(std::move(bone));
        }
    }

    RigBone ReadBone(const DataNode& node, size_t index, const std::string& suffix) {
        RigBone bone;
        bone.name = node.key + suffix;
        bone.parent = OtherBone(node, "parent", index);

        const bool parentFlipped = bone.parent != RigBone::kNone && members[bone.parent].flipped;
        const bool left = suffix == "L";
        // The left one of a pair is flipped unless the entry says otherwise; the rest take over
        // their parent's state. Under a plain head, "earL" is reflected, flipped and mirrors. An
        // "earringL" under "earL" is flipped as well, but neither reflected nor mirroring, because
        // the parent's frame has done that.
        const bool flipped = left ? BoolOr(node, "flip", true) : parentFlipped;
        // Must precede ReadFit, which looks this member up at the index that the bone will have.
        members.push_back({suffix, left && !parentFlipped, flipped});
        bone.mirrors = flipped != parentFlipped;

        const BoneFit fit = ReadFit(node, static_cast<int>(rig.bones.size()));
        bone.at = fit.at.value_or(bone.at);
        bone.turn = fit.turn.value_or(bone.turn);
        bone.scale = fit.scale.value_or(bone.scale);
        bone.toward = OtherBone(node, "toward", index);
        bone.length = FloatOr(node, "length", 0);
        bone.watches = OtherBone(node, "watches", index);
        bone.range = FloatOr(node, "range", 0);
        if (const DataNode* tip = node.Find("spring")) bone.springTip = tip->AsVec2();
        return bone;
    }

    /// A slot on a family of bones is a family of slots.
    void ReadSlots(const DataNode& node) {
        node.AllowOnly({"bone", "shows", "order", "needs"});
        const DataNode* boneName = node.Find("bone");
        // Without a bone of its own the slot sits on the bone or family that shares its key.
        const std::vector<int> bones = names.Bones(boneName ? boneName->AsText() : node.key, node);
        for (size_t i = 0; i < bones.size(); ++i) {
            RigSlot slot;
            // Suffixes come from the bones, not from a count. If several bones yield the same slot
            // name, such as two without a suffix, naming the second slot fails as a duplicate.
            slot.name = bones.size() > 1 ? node.key + members[bones[i]].suffix : node.key;
            slot.bone = bones[i];
            const DataNode* shows = node.Find("shows");
            // The default is the key without a suffix, so all slots of a family show the same
            // attachment name.
            slot.shows = shows ? shows->AsText() : node.key;
            if (const DataNode* order = node.Find("order")) slot.order = order->AsInt();
            if (const DataNode* needs = node.Find("needs"))
                slot.needs = Counterpart(names.Slots(needs->AsText(), *needs), i);
            NameMember(names.slots, node, slot.name, rig.slots.size());
            rig.slots.push_back(std::move(slot));
        }
    }

    std::string SheetKey(const std::string& name) const {
        // For the rig "actors/cat", the sheet "face" is "actors/face", while "/props/hats" is
        // "props/hats". A rig key without a slash adds no folder.
        return name.starts_with('/') ? name.substr(1) : rig.key.substr(0, rig.key.rfind('/') + 1) + name;
    }

    /// A sprite's id says where it goes: "mouth-grin" is attachment "grin" of slot "mouth", "ear" is attachment "ear"
    /// of slot "ear", and whatever follows an underscore only tells apart the sprites of several skins on one sheet.
    void ReadArt(const DataNode& art, Skin& skin) const {
        for (const DataNode& sheet : art.Entries()) {
            for (std::string_view id : SplitTrimmed(sheet.AsText(), ' ')) {
                const std::string_view place = id.substr(0, id.find('_'));
                const size_t dash = place.find('-');
                // Cuts at the first dash: "mouth-wide-grin_red" is attachment "wide-grin" of slot
                // "mouth". The sprite itself keeps its full id.
                const std::string name(dash == std::string_view::npos ? place : place.substr(dash + 1));
                // A family or group name puts the sprite into each of its slots, and a later
                // sprite with the same slot and name replaces an earlier one.
                for (int slot : names.Slots(place.substr(0, dash), sheet)) {
                    skin.attachments[slot][name] = {fmt::format("{}/{}", SheetKey(sheet.key), id)};
                }
            }
        }
    }

    void ReadSkin(const DataNode& node) {
        node.AllowOnly({"like", "art", "tints", "bones"});
        Skin skin(node.key);
        if (const DataNode* like = node.Find("like")) {
            // A skin enters the rig at the end of this method, so one that stands further down is
            // not there yet.
            const Skin* base = rig.FindSkin(like->AsText());
            if (!base) like->Fail(fmt::format("there is no skin '{}' before this one", like->AsText()));
            skin.Add(base);
        }
        // The skin's own entries come after those of its base, so that they can replace them.
        if (const DataNode* art = node.Find("art")) ReadArt(*art, skin);
        if (const DataNode* tints = node.Find("tints")) {
            for (const DataNode& tint : tints->Entries()) {
                for (int slot : names.Slots(tint.key, tint)) skin.tints[slot] = tint.AsColor();
            }
        }
        if (const DataNode* fits = node.Find("bones")) {
            for (const DataNode& fit : fits->Entries()) {
                fit.AllowOnly({"at", "turn", "scale"});
                // Read anew for each bone, because one place for a pair has to be reflected for
                // the left. The assignment replaces the whole earlier fit, including fields that
                // this one leaves out.
                for (int bone : names.Bones(fit.key, fit)) skin.fits[bone] = ReadFit(fit, bone);
            }
        }
        rig.skins[node.key] = std::move(skin);
    }

    Rig& rig;
    RigNames names;
    /// One for each of the rig's bones.
    std::vector<Member> members;
};

}  // namespace

RigNames ReadRigBody(const DataNode& file, Rig& rig) {
    // The rig must come without bones, as the reader starts with no members and finds them by bone
    // index.
    return BodyReader(rig).Read(file);
}

}  // namespace slurpkin
