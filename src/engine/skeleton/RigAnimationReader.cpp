/*
 * Turns the written poses, layers and animations of a rig into curves and flipbooks with finished
 * channel numbers. Poses are read first, then layers, then animations, and a name can only refer
 * to something already read. An ordinary line makes one curve for each target and channel it
 * drives; a line of poses makes one for each channel that its poses touch. Layers are copied into
 * the animations that use them, with their times fitted, so playback needs neither poses nor
 * layers.
 */
#include "engine/skeleton/RigAnimationReader.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "engine/assets/DataNode.h"
#include "engine/math/Palette.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/RigKeys.h"
#include "engine/skeleton/RigNames.h"

namespace slurpkin {
namespace {

/// One channel that a written property drives: it gets (value - rest) * gain.
struct Drive {
    std::string_view property;
    bool onSlot;
    // Counted within one bone or slot; `ChannelOf` turns it into a place in the whole pose.
    int channel;
    // The written value that changes nothing, such as 1 for a scale. It is taken away because
    // poses store offsets.
    float rest = 0;
    float gain = 1;
    /// Set when the written value is a colour, of which the channel takes this part.
    float Color::* part = nullptr;
};

/// A squashed body widens by a little less than it sinks, which reads as keeping its volume.
constexpr float kSquashSpread = -0.7f;

// A property with several rows drives several channels. A squash of 0.8 gives ScaleY -0.2 and
// ScaleX (0.8 - 1) * -0.7 = 0.14, so the body is 1.14 wide and 0.8 high.
constexpr auto kDrives = std::to_array<Drive>({
    {"x", false, RigBone::X},
    {"y", false, RigBone::Y},
    {"turn", false, RigBone::Turn},
    {"skew", false, RigBone::Skew},
    {"sx", false, RigBone::ScaleX, 1},
    {"sy", false, RigBone::ScaleY, 1},
    {"scale", false, RigBone::ScaleX, 1},
    {"scale", false, RigBone::ScaleY, 1},
    {"squash", false, RigBone::ScaleX, 1, kSquashSpread},
    {"squash", false, RigBone::ScaleY, 1},
    {"alpha", true, RigSlot::Alpha, 1},
    {"tint", true, RigSlot::Red, 1, 1, &Color::r},
    {"tint", true, RigSlot::Green, 1, 1, &Color::g},
    {"tint", true, RigSlot::Blue, 1, 1, &Color::b},
});

/// A still arrangement of some channels and slots, such as a face.
struct NamedPose {
    // Offsets by channel number in the whole pose; a channel that is missing is at rest.
    std::map<int, float> channels;
    std::map<int, std::string> shown;

    // Offsets add up, while a later name replaces an earlier one, so the order of poses matters
    // only for what slots show.
    void Add(const NamedPose& other) {
        for (const auto& [channel, value] : other.channels) channels[channel] += value;
        for (const auto& [slot, name] : other.shown) shown[slot] = name;
    }
};

template <class Map>
const typename Map::mapped_type& Named(const Map& map, std::string_view kind, std::string_view name,
                                       const DataNode& where) {
    const auto found = map.find(name);
    // The return below relies on `Fail` not coming back.
    if (found == map.end()) where.Fail(fmt::format("there is no {} '{}' before this line", kind, name));
    return found->second;
}

float OffsetOf(std::string_view value, const Drive& drive, bool isWave, const DataNode& where) {
    // The value of a wave is how far it swings, not a state to reach: 0.1 on "sx" swings the scale
    // by 0.1 either way, and taking away the rest of 1 would make that -0.9.
    if (!drive.part) return (ReadRigNumber(value, where) - (isWave ? 0 : drive.rest)) * drive.gain;
    const std::optional<Color> color = ParseColor(value);
    if (!color) where.Fail(fmt::format("expected a colour, found '{}'", value));
    return (*color).*drive.part - drive.rest;
}

CurveTiming TimingOf(const RigKeys& line, size_t member) {
    // Each further target starts later: with a delay of 0.2 and a stagger of 0.1, the third starts
    // at 0.4.
    return {.delay = line.delay + line.stagger * static_cast<float>(member), .period = line.every};
}

// Collects what has been read so far in maps, so that later entries can refer to it by name. The
// rig must already have its bones, slots and skins, since names are resolved and checked during
// reading.
class AnimationReader {
public:
    AnimationReader(const RigNames& names, Rig& rig) : names(names), rig(rig) {}

    void Read(const DataNode& file) {
        // An empty pose that is there without being written, for keys that lead back to rest.
        poses["rest"] = {};
        if (const DataNode* section = file.Find("poses")) {
            for (const DataNode& node : section->Entries()) poses[node.key] = ReadPose(node);
        }
        if (const DataNode* section = file.Find("layers")) {
            for (const DataNode& node : section->Entries()) layers[node.key] = ReadAnimation(node);
        }
        for (const DataNode& node : file.At("animations").Entries()) rig.animations[node.key] = ReadAnimation(node);
    }

private:
    /// A pose is written like the keys of an animation, without times.
    NamedPose ReadPose(const DataNode& node) const {
        NamedPose pose;
        for (const DataNode& entry : node.Entries()) {
            // Taken in written order, so an attachment named after this line replaces the one it
            // brings, and one named before is replaced by it.
            if (entry.key == "like") {
                pose.Add(CombinePoses(entry.AsText(), entry));
                continue;
            }
            // Borrows the reading of animation lines and keeps just the first key of each result.
            // Offsets add up, so "scale" and "sx" can both act on one bone.
            RigAnimation still;
            ReadLine(entry, still);
            for (const RigCurve& curve : still.curves) pose.channels[curve.channel] += curve.keys.front().value;
            for (const RigFlipbook& flipbook : still.flipbooks) pose.shown[flipbook.slot] = flipbook.keys.front().name;
        }
        return pose;
    }

    NamedPose CombinePoses(std::string_view sum, const DataNode& where) const {
        NamedPose pose;
        // Several poses can be joined with a plus sign, such as a mouth and a pair of eyes.
        for (std::string_view name : SplitTrimmed(sum, '+')) pose.Add(Named(poses, "pose", name, where));
        return pose;
    }

    /// A variation is the animation it is like, with the entries that it writes itself in place of that one's.
    DataNode ResolveVariation(const DataNode& node) const {
        const DataNode* like = node.Find("like");
        if (!like) return node;
        // A copy, so the animation it is like stays as written. An entry with the same key is
        // replaced whole, not merged key by key, and new entries go to the end.
        DataNode merged = Named(written, "animation", like->AsText(), *like);
        for (const DataNode& entry : node.Entries()) {
            const auto same = std::ranges::find(merged.children, entry.key, &DataNode::key);
            if (same == merged.children.end()) {
                merged.children.push_back(entry);
            } else {
                *same = entry;
            }
        }
        return merged;
    }

    RigAnimation ReadAnimation(const DataNode& own) {
        // Stores the merged entries, so a variation of a variation inherits everything. Layers and
        // animations share this map, so one can be like the other. The right side runs first, so a
        // new name cannot be found as its own model.
        const DataNode& node = written[own.key] = ResolveVariation(own);
        RigAnimation animation;
        // Taken from `own`, because a merged node still carries the key of the animation it is
        // like.
        animation.name = own.key;
        animation.length = node.At("length").AsFloat();
        // `AddLayer` divides by the length of a layer.
        if (animation.length <= 0) node.At("length").Fail("expected a length above 0");

        for (const DataNode& entry : node.Entries()) {
            if (entry.key == "poses") {
                ReadPoseLine(entry, animation);
            } else if (entry.key == "with") {
                for (std::string_view layer : SplitTrimmed(entry.AsText(), ' ')) AddLayer(layer, entry, animation);
            } else if (entry.key == "events") {
                ReadEvents(entry, animation);
            } else if (entry.key != "length" && entry.key != "like") {
                ReadLine(entry, animation);
            }
        }
        return animation;
    }

    static void ReadEvents(const DataNode& entry, RigAnimation& animation) {
        for (const RigKeys::Key& key : RigKeys::Read(entry).keys) {
            // A time equal to the length is refused too: in an animation of 2 seconds, an event at
            // 2 fails.
            if (key.time >= animation.length) entry.Fail("an event must come before the animation's end");
            animation.events.push_back({key.time, std::string(key.value)});
        }
    }

    /// "targets.property: keys" moves bones or colours slots; "slots: keys" changes what they show.
    void ReadLine(const DataNode& entry, RigAnimation& animation) const {
        const RigKeys line = RigKeys::Read(entry);
        // Splits at the last dot, so any earlier dots stay with the targets.
        const size_t dot = entry.key.rfind('.');
        if (dot == std::string::npos) return ReadFlipbooks(entry, line, animation);

        const std::string targets = entry.key.substr(0, dot);
        const std::string property = entry.key.substr(dot + 1);
        // Without this check an unknown property would match no row below and be dropped silently.
        if (std::ranges::find(kDrives, property, &Drive::property) == kDrives.end()) {
            entry.Fail(fmt::format("there is no property '{}'", property));
        }
        for (const Drive& drive : kDrives) {
            if (drive.property != property) continue;
            const std::vector<int> members = drive.onSlot ? names.Slots(targets, entry) : names.Bones(targets, entry);
            for (size_t i = 0; i < members.size(); ++i) {
                // The stagger counts targets, not curves, so both rows of "scale" give a bone the
                // same delay.
                RigCurve curve{ChannelOf(drive, members[i]), {}, line.wave, TimingOf(line, i)};
                for (const RigKeys::Key& key : line.keys) {
                    curve.keys.push_back({key.time, OffsetOf(key.value, drive, line.wave > 0, entry), key.ease});
                }
                animation.curves.push_back(std::move(curve));
            }
        }
    }

    // Slot channels depend on the number of bones, so adding a bone after this would make the
    // stored numbers wrong.
    int ChannelOf(const Drive& drive, int member) const {
        return drive.onSlot ? rig.SlotChannel(member, static_cast<RigSlot::Channel>(drive.channel))
                            : Rig::BoneChannel(member, static_cast<RigBone::Channel>(drive.channel));
    }

    void ReadFlipbooks(const DataNode& entry, const RigKeys& line, RigAnimation& animation) const {
        const std::vector<int> slots = names.Slots(entry.key, entry);
        std::vector<RigFlipbook::Key> keys;
        for (const RigKeys::Key& key : line.keys) {
            const auto has = [&](int slot) { return AnySkinHas(slot, key.value); };
            // One slot of a group with this attachment in one skin is enough; the name that
            // empties a slot needs none.
            if (key.value != RigPose::kNothing && std::ranges::none_of(slots, has)) {
                entry.Fail(fmt::format("no skin has an attachment '{}' for '{}'", key.value, entry.key));
            }
            keys.push_back({key.time, std::string(key.value)});
        }
        for (size_t i = 0; i < slots.size(); ++i) animation.flipbooks.push_back({slots[i], keys, TimingOf(line, i)});
    }

    bool AnySkinHas(int slot, std::string_view name) const {
        const auto has = [&](const auto& named) { return named.second.FindAttachment(slot, name) != nullptr; };
        return rig.commonSkin.FindAttachment(slot, name) || std::ranges::any_of(rig.skins, has);
    }

    /// Keys whose values are poses. What one of the poses sets is at rest in those that do not mention it.
    void ReadPoseLine(const DataNode& entry, RigAnimation& animation) const {
        const RigKeys line = RigKeys::Read(entry);
        std::vector<NamedPose> steps;
        NamedPose touched;
        // Gathers every channel and slot that some step sets. Only its keys are used below, not
        // its sums.
        for (const RigKeys::Key& key : line.keys) touched.Add(steps.emplace_back(CombinePoses(key.value, entry)));

        for (const auto& [channel, sum] : touched.channels) {
            RigCurve& curve = animation.curves.emplace_back(RigCurve{channel, {}, 0, TimingOf(line, 0)});
            for (size_t i = 0; i < steps.size(); ++i) {
                // A channel that this step does not mention is created as 0, which is rest: after
                // a smile, a step without a mouth eases the mouth back.
                curve.keys.push_back({line.keys[i].time, steps[i].channels[channel], line.keys[i].ease});
            }
        }
        for (const auto& [slot, last] : touched.shown) {
            RigFlipbook& flipbook = animation.flipbooks.emplace_back(RigFlipbook{slot, {}, TimingOf(line, 0)});
            for (size_t i = 0; i < steps.size(); ++i) {
                // Pictures cannot be eased, so they change midway between keys: with keys at 1 and
                // 2 seconds the second picture comes at 1.5. The first holds from 0.
                const float halfWay = i == 0 ? 0 : (line.keys[i - 1].time + line.keys[i].time) / 2;
                flipbook.keys.push_back(
                    {halfWay, steps[i].shown.try_emplace(slot, rig.slots[slot].shows).first->second});
            }
        }
    }

    /// "name" repeats a layer throughout, as many whole times as fit best; "name@1.5" plays it once from then;
    /// "name@1.5-3" repeats it between those times.
    void AddLayer(std::string_view use, const DataNode& entry, RigAnimation& animation) const {
        const size_t at = use.find('@');
        // Without an "@", `at` is `npos` and the whole text is the name.
        const RigAnimation& layer = Named(layers, "layer", use.substr(0, at), entry);
        std::vector<float> times;
        if (at != std::string_view::npos) {
            for (std::string_view time : SplitTrimmed(use.substr(at + 1), '-'))
                times.push_back(ReadRigNumber(time, entry));
        }
        const float from = times.empty() ? 0 : times.front();
        const float until = times.empty() ? animation.length : (times.size() > 1 ? times.back() : from + layer.length);
        if (until <= from) entry.Fail(fmt::format("'{}' ends before it starts", use));
        // Stretches the layer so that whole repeats fill the time: 4.4 seconds of a 2 second layer
        // make 2 repeats at a pace of 1.1. The minimum of 1 covers a span that would round to no
        // repeats and divide by zero.
        const float pace = (until - from) / std::max(1.0f, std::round((until - from) / layer.length)) / layer.length;

        // Takes the part by value, so the layer stays unchanged for its next use.
        const auto fit = [&](auto part) {
            for (auto& key : part.keys) key.time *= pace;
            // A part with no period of its own repeats with the layer; one that has its own keeps
            // it, scaled by the pace.
            const float period = part.timing.period > 0 ? part.timing.period : layer.length;
            // Delay and period are layer times and need the pace, while the window is already in
            // the animation's time. Used from 1.5 at a pace of 1.1, a delay of 0.5 becomes 1.5 +
            // 0.55 = 2.05.
            part.timing = {from + part.timing.delay * pace, period * pace, from, until};
            return part;
        };
        // The wave must stretch with the keys to stay in step; a period of 0 stays 0, meaning no
        // wave.
        for (const RigCurve& curve : layer.curves) animation.curves.emplace_back(fit(curve)).wavePeriod *= pace;
        for (const RigFlipbook& flipbook : layer.flipbooks) animation.flipbooks.push_back(fit(flipbook));
    }

    const RigNames& names;
    Rig& rig;
    std::map<std::string, NamedPose, std::less<>> poses;
    std::map<std::string, RigAnimation, std::less<>> layers;
    /// The entries of each layer and animation read so far, for its variations.
    std::map<std::string, DataNode, std::less<>> written;
};

}  // namespace

// The reader and its maps last for this call only; what stays is in `rig`.
void ReadRigAnimations(const DataNode& file, const RigNames& names, Rig& rig) {
    AnimationReader(names, rig).Read(file);
}

}  // namespace slurpkin
