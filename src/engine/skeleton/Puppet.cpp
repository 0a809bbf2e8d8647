/*
 * Poses a rig's bones and lists what its slots then show. `Advance` starts from the rest pose,
 * lays the tracks over it from the lowest index up, and places the bones in order, since a bone
 * reads the finished places of earlier ones. Springs and pins act on top of the animated place.
 * `Parts` only reads the result, so a new skin's bone fits show after the next `Advance`.
 */
#include "engine/skeleton/Puppet.h"

#include <algorithm>

namespace slurpkin {
namespace {

// Without overshoot this stiffness would need a damping of about 32 (twice the root of 260); with
// 13 the tip swings past its target a few times before it settles.
constexpr float kSpringStiffness = 260;
constexpr float kSpringDamping = 13;
constexpr float kSpringStepSeconds = 1.0f / 120;
constexpr float kLongestSwingSeconds = 0.1f;
constexpr float kWidestSwingDegrees = 24;
constexpr float kPullEaseSeconds = 0.07f;
/// A watcher has shifted half of its range when the watched bone is this far off.
constexpr float kHalfRangePull = 120;

// The signed angle from the cross and dot products, so lengths do not matter: from (1, 0) to (0,
// 1) is 90, and the reverse is -90.
float DegreesBetween(Vec2 from, Vec2 to) {
    return Degrees(std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y));
}

}  // namespace

Puppet::Puppet(std::shared_ptr<const Rig> rigToPlay)
    : rig(std::move(rigToPlay)), restPose(rig->RestPose()), bones(rig->bones.size()) {
    // Places the bones at once, so that `Parts` and `BonePlace` have something to give before any
    // time passes.
    Advance(0);
}

void Puppet::SetSkin(Skin newSkin) {
    skin = std::move(newSkin);
    placed.clear();
    // A skin may move the bones, so each spring starts again at its new target instead of swinging
    // over from the old one.
    for (BoneState& bone : bones) bone.tip.reset();
}

void Puppet::SetAttachment(int slot, Attachment attachment) {
    placed[slot] = std::move(attachment);
}

std::set<std::string> Puppet::Sprites() const {
    std::set<std::string> keys;
    rig->commonSkin.CollectSprites(keys);
    skin.CollectSprites(keys);
    for (const auto& [slot, attachment] : placed) keys.insert(attachment.sprite);
    return keys;
}

const RigTrack::Entry* Puppet::Current(int track) const {
    const auto found = tracks.find(track);
    return found == tracks.end() ? nullptr : found->second.Current();
}

std::vector<RigNotice> Puppet::Advance(float seconds) {
    std::vector<RigNotice> notices;
    // Starting afresh keeps offsets from piling up between calls, and returns to rest whatever no
    // track keys any more.
    pose = restPose;
    for (auto& [index, track] : tracks) {
        if (seconds > 0) track.Advance(seconds, notices);
        track.Apply(pose);
    }
    for (int i = 0; i < std::ssize(bones); ++i) PlaceBone(i, seconds);
    return notices;
}

Affine Puppet::AnimatedPlace(int index) const {
    const RigBone& bone = rig->bones[index];
    const auto found = skin.fits.find(index);
    const BoneFit fit = found == skin.fits.end() ? BoneFit{} : found->second;
    const auto channel = [&](RigBone::Channel which) { return pose.channels[Rig::BoneChannel(index, which)]; };

    Affine place = bone.parent == RigBone::kNone ? Affine{} : bones[bone.parent].place;
    place = place * Affine::From(fit.at.value_or(bone.at), 0, {bone.mirrors ? -1 : 1, 1});
    // The offset is applied inside the mirrored frame, so the same positive X moves a mirrored
    // bone the opposite way.
    place.origin = place.Apply(Vec2{channel(RigBone::X), channel(RigBone::Y)});

    float turn = fit.turn.value_or(bone.turn) + channel(RigBone::Turn);
    // Scale offsets are relative to the rest scale: 0.2 on a bone of scale 1.5 gives 1.8.
    Vec2 scale = fit.scale.value_or(bone.scale) * (1.0f + Vec2{channel(RigBone::ScaleX), channel(RigBone::ScaleY)});
    if (bone.toward != RigBone::kNone) {
        // Seen from this bone's own frame, the target gives both the turn from the y axis and the
        // stretch: 150 units away with a length of 100 makes the y scale 1.5, in place of the
        // animated one.
        const Vec2 target = place.Inverse().Apply(bones[bone.toward].place.origin);
        turn += DegreesBetween({0, 1}, target);
        if (bone.length > 0) scale.y = Length(target) / bone.length;
    }
    const Affine lean{{1, 0}, {std::tan(Radians(channel(RigBone::Skew))), 1}};
    return place * lean * Affine::From({0, 0}, turn, scale);
}

void Puppet::PlaceBone(int index, float seconds) {
    const RigBone& bone = rig->bones[index];
    BoneState& state = bones[index];
    state.place = AnimatedPlace(index);

    if (bone.watches != RigBone::kNone) {
        const Vec2 pull = bones[bone.watches].pull;
        // The shift nears `range` but never reaches it: with a range of 10, a pull of 120 shifts
        // by 5 and one of 360 by 7.5. The added constant also keeps a pull of zero from dividing
        // by zero.
        state.place.origin += pull * (bone.range / (Length(pull) + kHalfRangePull));
    }
    if (bone.springTip) Swing(state, *bone.springTip, seconds);

    // Measured before the pin replaces the place, while the unpinned place is still known. Once
    // the pin is gone the aim is zero, so the pull eases away.
    const Vec2 pull = state.pin ? state.pin->origin - state.place.origin : Vec2{0};
    state.pull = Lerp(state.pull, pull, Clamp01(seconds / kPullEaseSeconds));
    if (state.pin) state.place = *state.pin;
}

void Puppet::Swing(BoneState& state, Vec2 localTip, float seconds) {
    const Vec2 target = state.place.Apply(localTip);
    Vec2 tip = state.tip.value_or(target);
    const float span = std::min(seconds, kLongestSwingSeconds);
    // Short steps keep the spring stable at low frame rates: 0.02 seconds makes 3 steps of about
    // 0.0067. With 0 seconds there are no steps, so the division below does not run.
    const int steps = static_cast<int>(std::ceil(span / kSpringStepSeconds));
    for (int i = 0; i < steps; ++i) {
        const float step = span / static_cast<float>(steps);
        state.tipVelocity += ((target - tip) * kSpringStiffness - state.tipVelocity * kSpringDamping) * step;
        tip += state.tipVelocity * step;
    }
    // A call with 0 seconds stores no tip, so a spring that has not started yet still begins at
    // the target of the first real step.
    if (seconds > 0) state.tip = tip;

    const float lag = DegreesBetween(localTip, state.place.Inverse().Apply(tip));
    // Small lags pass almost unchanged and large ones level off: 24 degrees becomes about 18, and
    // no lag turns the bone beyond 24.
    const float softened = kWidestSwingDegrees * std::tanh(lag / kWidestSwingDegrees);
    state.place = state.place * Affine::From({0, 0}, softened, {1, 1});
}

// A placed attachment wins even if the needed slot is empty. Otherwise the needed slot must show
// something, and the skin's own attachment goes before the common one.
const Attachment* Puppet::Shown(int slot) const {
    if (const auto found = placed.find(slot); found != placed.end()) return &found->second;
    const int needs = rig->slots[slot].needs;
    if (needs != RigSlot::kNone && !Shown(needs)) return nullptr;
    const Attachment* own = skin.FindAttachment(slot, pose.shown[slot]);
    return own ? own : rig->commonSkin.FindAttachment(slot, pose.shown[slot]);
}

Color Puppet::SlotColor(int slot) const {
    // Channels are offsets from full colour, so an alpha offset of -0.25 gives 0.75.
    const auto part = [&](RigSlot::Channel which) { return Clamp01(1 + pose.channels[rig->SlotChannel(slot, which)]); };
    Color color{part(RigSlot::Red), part(RigSlot::Green), part(RigSlot::Blue), part(RigSlot::Alpha)};
    if (const auto tint = skin.tints.find(slot); tint != skin.tints.end()) color = color * tint->second;
    const int needs = rig->slots[slot].needs;
    return needs == RigSlot::kNone ? color : color * SlotColor(needs);
}

std::vector<Puppet::Part> Puppet::Parts() const {
    std::vector<Part> parts;
    for (int i = 0; i < std::ssize(rig->slots); ++i) {
        const Attachment* attachment = Shown(i);
        if (!attachment) continue;
        const Part part{attachment, bones[rig->slots[i].bone].place, SlotColor(i), rig->slots[i].order};
        // Skips what cannot be seen: fully transparent parts, and those whose transform is
        // flattened to no area.
        if (part.color.a == 0 || part.transform.Determinant() == 0) continue;
        // Inserting after equal orders keeps the slot order among them: slots with orders 0, 1, 0
        // come out as the first, the third, the second.
        parts.insert(std::ranges::upper_bound(parts, part.order, {}, &Part::order), part);
    }
    return parts;
}

}  // namespace slurpkin
