/*
 * Turns the data of a clip into tracks and cues, and samples tracks at a given time. `Read` binds
 * each track to an entry in the property list shared between states, reads its keys in that
 * property's type, and settles the length before it places the closing cue. `Sample` needs
 * `entryValue` for times before the first key, so whoever starts the state must fill it first.
 */
#include "engine/anim/AnimatorState.h"

#include <algorithm>

namespace slurpkin {
namespace {

size_t PropertyIndex(const DataNode& track, GameObject& owner, std::vector<AnimatedProperty>& properties) {
    const auto known = std::ranges::find(properties, track.key, &AnimatedProperty::Path);
    // Worked out before the vector grows, which may invalidate `known`; for a new property it is
    // already the index of the element to be added.
    const auto index = static_cast<size_t>(known - properties.begin());
    if (known == properties.end()) properties.emplace_back(track, owner);
    return index;
}

std::vector<AnimatorState::Key> ReadKeys(const DataNode& track, const AnimatedProperty& property, Ease usualEase) {
    std::vector<AnimatorState::Key> keys;
    for (const DataNode& key : track.Items()) {
        const std::vector<DataNode>& parts = key.Items();
        if (parts.size() != 2 && parts.size() != 3) key.Fail("expected [time, value] or [time, value, ease]");
        // Equal times are allowed and make a jump: with keys of 0 and 5 both at second 1, the
        // value runs towards 0 and is 5 from second 1 on.
        if (!keys.empty() && parts[0].AsFloat() < keys.back().time) key.Fail("keys must be in order of time");
        keys.push_back(
            {parts[0].AsFloat(), property.Read(parts[1]), parts.size() == 3 ? parts[2].AsEase() : usualEase});
    }
    // `Sample` and `Read` both use the last key without asking whether there is one.
    if (keys.empty()) track.Fail("a track needs a key");
    return keys;
}

AnimatorState::Cue ReadCue(float time, const DataNode& binding, GameObject& owner) {
    AnimatorState::Cue cue{time, {}};
    Decode(binding, cue.action, {&owner});
    return cue;
}

const DataNode& OrEmpty(const DataNode* node) {
    static const DataNode kEmpty;
    return node != nullptr ? *node : kEmpty;
}

}  // namespace

AnimatedValue AnimatorState::Track::Sample(float time) const {
    // Finds the first key later than `time`. With keys at 1 and 3, a time of 2 finds the one at 3
    // and gives a progress of 0.5 before easing. That key being strictly later also keeps the
    // divisor above zero.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.end()) return keys.back().value;
    const bool isFirst = to == keys.begin();
    const float start = isFirst ? 0 : (to - 1)->time;
    return Blend(isFirst ? entryValue : (to - 1)->value, to->value,
                 Eased(to->ease, (time - start) / (to->time - start)));
}

AnimatorState AnimatorState::Read(const DataNode& node, GameObject& owner, std::vector<AnimatedProperty>& properties) {
    node.AllowOnly({"length", "loop", "next", "ease", "tracks", "events", "onEnd"});
    AnimatorState state;
    state.name = node.key;
    if (const DataNode* loop = node.Find("loop")) state.loops = loop->AsBool();
    state.next = OrEmpty(node.Find("next")).text;

    const DataNode* ease = node.Find("ease");
    for (const DataNode& track : OrEmpty(node.Find("tracks")).Entries()) {
        const size_t property = PropertyIndex(track, owner, properties);
        state.tracks.push_back(
            {property, ReadKeys(track, properties[property], ease ? ease->AsEase() : Ease::InOutSine)});
        state.length = std::max(state.length, state.tracks.back().keys.back().time);
    }
    for (const DataNode& event : OrEmpty(node.Find("events")).Items()) {
        if (event.Items().size() != 2) event.Fail("expected [time, Class.Action]");
        state.cues.push_back(ReadCue(event.children[0].AsFloat(), event.children[1], owner));
        state.length = std::max(state.length, state.cues.back().time);
    }
    // Replaces the length gathered from keys and events, even with a shorter one.
    if (const DataNode* length = node.Find("length")) state.length = length->AsFloat();
    if (const DataNode& onEnd = OrEmpty(node.Find("onEnd")); !onEnd.IsNull()) {
        // Placed once the length is final, and last in the list, so it runs after other cues due
        // in the same frame.
        state.cues.push_back(ReadCue(state.length, onEnd, owner));
    }
    // `Animator` wraps the time with `fmod`, which gives no number for a length of 0.
    if (state.loops && state.length <= 0) node.Fail("a loop needs a length");
    return state;
}

}  // namespace slurpkin
