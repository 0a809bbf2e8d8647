/*
 * Keeps the entries that still show in `playing`, oldest first, and those to come in `queue`.
 * Advancing moves due entries from one to the other and drops what is fully covered; applying
 * blends the remaining ones in order over the pose from below.
 */
#include "engine/skeleton/RigTrack.h"

#include <algorithm>
#include <cmath>

namespace slurpkin {
namespace {

bool IsMixedIn(const RigTrack::Entry& entry) {
    // A mix of 0 is complete at once, which also keeps Apply from dividing by it.
    return entry.time >= entry.mix;
}

void ApplyEntry(const RigTrack::Entry& entry, RigPose& pose) {
    if (!entry.animation) return;
    const float length = entry.animation->length;
    entry.animation->Apply(entry.loop ? std::fmod(entry.time, length) : std::min(entry.time, length), pose);
}

/// Reports what lies between the entry's time and `until`.
void Notice(const RigTrack::Entry& entry, float until, std::vector<RigNotice>& notices) {
    const RigAnimation& animation = *entry.animation;
    // With a length of 2, going from 1.5 to 4.5 visits rounds 0 to 2 and reports completions at 2
    // and 4.
    const int lastRound = entry.loop ? static_cast<int>(until / animation.length) : 0;
    for (int round = entry.loop ? static_cast<int>(entry.time / animation.length) : 0; round <= lastRound; ++round) {
        const float start = static_cast<float>(round) * animation.length;
        for (const RigAnimation::Event& event : animation.events) {
            const float time = start + event.time;
            // An event right at `until` is left for the next step, which starts there, so it is
            // reported once. Ends work the other way round and count when they are reached.
            if (time >= entry.time && time < until) notices.push_back({RigNotice::Kind::Event, event.name});
        }
        const float end = static_cast<float>(round + 1) * animation.length;
        if (end > entry.time && end <= until) notices.push_back({RigNotice::Kind::Completed, animation.name});
    }
}

}  // namespace

void RigTrack::Set(const Entry& entry) {
    queue.clear();
    // An entry that was never seen has nothing to mix out.
    if (!playing.empty() && playing.back().time == 0) playing.pop_back();
    playing.push_back(entry);
    DropMixedOut();
}

void RigTrack::Queue(const Entry& entry) {
    if (playing.empty()) {
        if (entry.delay <= 0) return Set(entry);
        // On a free track, an empty entry stands in to count the delay.
        playing.emplace_back();
    }
    queue.push_back(entry);
    // The end of a loop is that of the round which is playing now.
    const Entry& current = playing.back();
    if (queue.size() == 1 && entry.delay <= 0 && current.animation && current.loop) {
        // At time 4.5 in a loop of length 2, the next entry starts at 6.
        queue.front().delay = (std::floor(current.time / current.animation->length) + 1) * current.animation->length;
    }
}

float RigTrack::TimeUntilNext() const {
    const Entry& current = playing.back();
    const float end = current.animation ? current.animation->length : 0;
    return std::max(0.0f, (queue.front().delay > 0 ? queue.front().delay : end) - current.time);
}

void RigTrack::Advance(float seconds, std::vector<RigNotice>& notices) {
    if (playing.empty()) return;
    // Splits the step where an entry starts: with .3 left and a step of .5, the old entry runs for
    // .3 and the new one begins with .2.
    while (!queue.empty() && TimeUntilNext() <= seconds) {
        const float remaining = TimeUntilNext();
        Run(remaining, notices);
        seconds -= remaining;
        playing.push_back(queue.front());
        queue.erase(queue.begin());
    }
    Run(seconds, notices);
    DropMixedOut();
}

void RigTrack::Run(float seconds, std::vector<RigNotice>& notices) {
    // Only the current entry reports, and it does so before its time moves on, since that is where
    // the span begins.
    if (playing.back().animation) Notice(playing.back(), playing.back().time + seconds, notices);
    for (Entry& entry : playing) entry.time += seconds;
}

void RigTrack::DropMixedOut() {
    // The newest entry that is fully mixed in hides all before it.
    const auto newest = std::find_if(playing.rbegin(), playing.rend(), IsMixedIn);
    if (newest == playing.rend()) return;
    playing.erase(playing.begin(), newest.base() - 1);
    // An empty entry frees the track, unless it is still timing one in the queue.
    if (playing.size() == 1 && !playing.front().animation && queue.empty()) playing.clear();
}

void RigTrack::Apply(RigPose& pose) const {
    if (playing.empty()) return;
    if (playing.size() == 1 && IsMixedIn(playing.front())) return ApplyEntry(playing.front(), pose);

    // Each entry poses its own copy of what the tracks below left, so an empty one fades back to
    // exactly that.
    const RigPose below = pose;
    for (const Entry& entry : playing) {
        RigPose own = below;
        ApplyEntry(entry, own);
        pose.BlendTo(own, IsMixedIn(entry) ? 1 : Eased(Ease::OutSine, entry.time / entry.mix));
    }
}

}  // namespace slurpkin
