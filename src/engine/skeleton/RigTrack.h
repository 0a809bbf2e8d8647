#pragma once

#include <string_view>
#include <vector>

#include "engine/skeleton/RigAnimation.h"

namespace slurpkin {

/// Something that happened on a track while time passed.
struct RigNotice {
    enum class Kind {
        /// `name` is the event's.
        Event,
        /// The animation `name` has reached its end; a looping one does so every time round.
        Completed,
    };

    Kind kind;
    std::string_view name;
};

/// Plays one animation after another, mixing each into the next. An entry without an animation is *empty*: mixing to it
/// hands the rig back to the tracks below, and the track is then free. An animation that ends with nothing queued
/// stays current and holds its last frame.
class RigTrack {
public:
    struct Entry {
        const RigAnimation* animation = nullptr;
        bool loop = false;
        /// Seconds over which it takes over from what played before.
        float mix = 0;
        /// When queued: seconds after the start of the entry before it, or 0 for that entry's end.
        float delay = 0;
        float time = 0;
    };

    /// Starts now, and drops the queue.
    void Set(const Entry& entry);
    void Queue(const Entry& entry);
    void Advance(float seconds, std::vector<RigNotice>& notices);
    void Apply(RigPose& pose) const;

    /// Null while the track is free. Still mixing to empty is not yet free.
    const Entry* Current() const { return playing.empty() ? nullptr : &playing.back(); }

private:
    /// How long the current entry still has before the first queued one starts.
    float TimeUntilNext() const;
    void Run(float seconds, std::vector<RigNotice>& notices);
    void DropMixedOut();

    /// The current entry is the last; those before it are still mixing out.
    std::vector<Entry> playing;
    std::vector<Entry> queue;
};

}  // namespace slurpkin
