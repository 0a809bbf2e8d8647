/*
 * Plays one state at a time over a set of properties that all states share. `ReadClips` builds the
 * states from the component's own data and the controller file, and `BoundClips` keeps one such
 * set for playing. Every change of state goes through `Enter`, which notes where the moved
 * properties stand and sends the others to rest. `Animate` then advances the time, poses the
 * objects, follows `next` and finally runs the cues that fell due. `startsOver` asks for a return
 * to the bound state, and `entries` reveals a change of state in the middle of a frame.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/anim/AnimatorState.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"

namespace slurpkin {

SLURPKIN_COMPONENT(Animator);

/// The states of one animator, with the properties that they share.
struct Animator::Clips {
    AnimatorState* Find(std::string_view name) {
        const auto found = std::ranges::find(states, name, &AnimatorState::name);
        return found == states.end() ? nullptr : &*found;
    }
    AnimatorState& Require(std::string_view name) {
        AnimatorState* state = Find(name);
        if (state == nullptr) throw std::logic_error(fmt::format("the animator has no state '{}'", name));
        return *state;
    }
    // Null when no start is named, but a name without a state throws.
    AnimatorState* Start() { return start.empty() ? nullptr : &Require(start); }

    // Tracks refer to these by index, because the vector still grows while states are being read.
    std::vector<AnimatedProperty> properties;
    // `current` points into this vector, so it must not change once a state has been entered.
    std::vector<AnimatorState> states;
    std::string start;
};

void Decode(const DataNode& node, AnimatorRef& reference, const DecodeContext& /*context*/) {
    if (!AssetStore::Current().Has(node.AsText(), AnimatorRef::kEnding)) {
        node.Fail(fmt::format("there is no animator '{}'", node.text));
    }
    reference.key = node.text;
}

void Animator::Describe(Schema<Animator>& schema) {
    schema.Optional("controller", &Animator::controller);
    schema.Field("states", &Animator::ownStates);
    schema.Field("start", &Animator::start);
    schema.Field("speed", &Animator::speed);
    schema.Field("offset", &Animator::offset);
    schema.Field("unscaled", &Animator::unscaled);
    schema.Action("Play", &Animator::Play);
    schema.Action("SetTrigger", &Animator::SetTrigger);
}

Animator::Animator() = default;
Animator::~Animator() = default;

Animator::Clips Animator::ReadClips() const {
    Clips read{.start = start};
    const auto add = [&](const DataNode& states) {
        for (const DataNode& node : states.Entries()) {
            // The first state of a name wins. A later one is not even read, so its tracks bind
            // nothing.
            if (read.Find(node.key) == nullptr)
                read.states.push_back(AnimatorState::Read(node, Object(), read.properties));
        }
    };
    // The template's own states come first, and so hide the file's.
    add(ownStates);
    if (controller) {
        const std::shared_ptr<const DataNode> file = AssetStore::Current().File(controller.key, AnimatorRef::kEnding);
        file->AllowOnly({"start", "states"});
        add(file->At("states"));
        if (const DataNode* first = file->Find("start"); first != nullptr && start.empty())
            read.start = first->AsText();
    }
    return read;
}

Animator::Clips& Animator::BoundClips() {
    if (!clips) clips = std::make_unique<Clips>(ReadClips());
    return *clips;
}

// Works on a throwaway copy. Reading it already fails on bad paths and keys; what is left to test
// are the names in `start` and `next`.
void Animator::Check() const {
    Clips read = ReadClips();
    read.Start();
    for (const AnimatorState& state : read.states) {
        if (!state.next.empty()) read.Require(state.next);
    }
}

bool Animator::HasState(std::string_view name) const {
    return clips ? clips->Find(name) != nullptr : ReadClips().Find(name) != nullptr;
}

void Animator::RequireStates(std::initializer_list<std::string_view> names) const {
    Clips read = ReadClips();
    for (const std::string_view name : names) read.Require(name);
}

std::string_view Animator::StateName() const {
    return current != nullptr ? current->name : std::string_view();
}

bool Animator::IsInTransition() const {
    return IsActiveAndEnabled() && current != nullptr && !current->loops && !ended;
}

void Animator::Play(std::string stateName) {
    AnimatorState& state = BoundClips().Require(stateName);
    // What is asked of an object that has been switched off is forgotten; one that was never on is just being set up.
    if (!Object().ActiveInHierarchy() && startsOver && entries > 0) return;
    // For an object that was never on, this clears `startsOver`, so that `OnEnable` keeps the
    // state instead of entering the start state.
    Enter(&state);
}

void Animator::SetTrigger(std::string name) {
    // A state that has ended may be triggered again. A looping one never ends, so its own trigger
    // does nothing while it plays.
    if (StateName() != name || ended) Play(std::move(name));
}

void Animator::SetBool(const std::string& name, bool value) {
    if (GetBool(name) == value) return;
    if (value) {
        // Noted even if `Play` ignores the call because the object is off: `OnEnable` chooses its
        // state from this list. The order counts: after "walk" and then "sleep" are raised,
        // clearing "sleep" returns to "walk".
        raisedBools.push_back(name);
        Play(name);
    } else {
        std::erase(raisedBools, name);
        // The last bool that is still raised takes over again.
        if (StateName() == name) Enter(BoundState());
    }
}

AnimatorState* Animator::BoundState() {
    return raisedBools.empty() ? BoundClips().Start() : &BoundClips().Require(raisedBools.back());
}

bool Animator::GetBool(const std::string& name) const {
    return std::ranges::find(raisedBools, name) != raisedBools.end();
}

void Animator::SetController(AnimatorRef reference) {
    // Must come before the clips are dropped: it returns the old properties to rest and clears
    // `current`, which points into them.
    Rewind();
    controller = std::move(reference);
    clips.reset();
}

void Animator::Rewind() {
    Enter(nullptr);
    raisedBools.clear();
    // Set last, because `Enter` clears it.
    startsOver = true;
}

void Animator::Awake() {
    BoundClips();
}

void Animator::OnEnable() {
    // Not set if only the component was disabled while its object stayed on; the state then goes
    // on from where it stood.
    if (startsOver) {
        Enter(BoundState());
        time = offset;
    }
    if (current != nullptr && fresh) Pose();
}

void Animator::OnDisable() {
    if (Object().ActiveInHierarchy()) return;
    // The pose stays until the object is switched on again: undoing it here could switch that very object on.
    current = nullptr;
    // If a pose switches the object off during `Animate`, the changed count keeps `Animate` from
    // entering the next state.
    ++entries;
    raisedBools.clear();
    startsOver = true;
}

void Animator::Enter(AnimatorState* state) {
    current = state;
    time = 0;
    ++entries;
    fresh = true;
    ended = false;
    startsOver = false;
    if (!clips) return;

    std::vector<bool> moved(clips->properties.size());
    for (size_t i = 0; state != nullptr && i < state->tracks.size(); ++i) {
        AnimatorState::Track& track = state->tracks[i];
        // Taken from wherever the former state left the property, so the way to the first key
        // starts there without a jump.
        track.entryValue = clips->properties[track.property].Current();
        moved[track.property] = true;
    }
    for (size_t i = 0; i < moved.size(); ++i) {
        if (!moved[i]) clips->properties[i].Rest();
    }
}

void Animator::Animate() {
    // Reached when `Rewind` or `SetController` was called while the object stayed on.
    if (startsOver) OnEnable();
    if (current == nullptr || ended) return;

    const AnimatorState& state = *current;
    const int entry = entries;
    // Cues fire in the span after `before` up to and including `after`. In the first frame the
    // start is nudged down a little, so that a cue at exactly the starting time fires too.
    const float before = std::exchange(fresh, false) ? std::nextafter(time, -1.0f) : time;
    const float after = time + speed * (unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    // In a loop of 2 seconds, going from 1.9 by 0.3 gives an `after` of 2.2 and a `time` of 0.2.
    time = state.loops ? std::fmod(after, state.length) : after;
    ended = !state.loops && after >= state.length;
    Pose();

    // Last, because a cue may well switch the object off or play another state.
    std::vector<Action> due;
    for (const AnimatorState::Cue& cue : state.cues) {
        const bool passed = cue.time > before && cue.time <= after;
        // The second test catches cues behind the wrap: in that example one at 0.1 is due, as is
        // one at 1.95 by the first test. Actions are copied because one of them may replace the
        // controller and so free the state that holds them.
        if (passed || (time < after && cue.time <= time)) due.push_back(cue.action);
    }
    // Entered before the actions run, so that a state played by a cue wins over `next`.
    if (entries == entry && ended && !state.next.empty()) Enter(&clips->Require(state.next));
    for (const Action& action : due) action();
}

void Animator::Pose() {
    const AnimatorState& state = *current;
    // State and time are taken beforehand, because setting a property may switch the object off
    // and clear `current`.
    const float now = time;
    for (const AnimatorState::Track& track : state.tracks) clips->properties[track.property].Set(track.Sample(now));
}

}  // namespace slurpkin
