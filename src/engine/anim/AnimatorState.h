#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/scene/Action.h"

namespace slurpkin {

/// One clip of an animator, bound to the objects that it moves.
struct AnimatorState {
    struct Key {
        float time;
        AnimatedValue value;
        /// Of the stretch that arrives at this key.
        Ease ease;
    };

    struct Track {
        /// Before the first key, the value comes from where the property stood when the state began.
        AnimatedValue Sample(float time) const;

        /// An index into the animator's properties.
        size_t property;
        std::vector<Key> keys;
        AnimatedValue entryValue;
    };

    struct Cue {
        float time;
        Action action;
    };

    /// Adds to `properties` those that the state moves and that are not there yet.
    static AnimatorState Read(const DataNode& node, GameObject& owner, std::vector<AnimatedProperty>& properties);

    std::string name;
    float length = 0;
    bool loops = false;
    /// The state that follows by itself; without one the last pose is held.
    std::string next;
    std::vector<Track> tracks;
    std::vector<Cue> cues;
};

}  // namespace slurpkin
