/*
 * Loads rigs through the asset store and drives a Puppet as a component of the scene. The puppet
 * is made when it is first needed, so nearly all methods reach it through GetPuppet. Animate pins
 * the bones that follow objects, lets time pass and then reports what happened, while Draw shows
 * the puppet's current parts. Draw takes its sprites from a map held here, so a change of skin or
 * attachment has to renew that map.
 */
#include "engine/skeleton/Skeleton.h"

#include <fmt/core.h>

#include "engine/assets/AssetStore.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/Puppet.h"

namespace slurpkin {
namespace {

constexpr std::string_view kRigEnding = ".rig.yaml";

// Throws instead of returning, so the lookups below can use their result without another check.
[[noreturn]] void FailMissing(const Rig& rig, std::string_view kind, std::string_view name) {
    throw DataError(fmt::format("assets/{}{}: there is no {} '{}'", rig.key, kRigEnding, kind, name));
}

const RigAnimation* AnimationOf(const Rig& rig, std::string_view name) {
    const RigAnimation* animation = rig.FindAnimation(name);
    if (!animation) FailMissing(rig, "animation", name);
    return animation;
}

const Skin& SkinOf(const Rig& rig, std::string_view name) {
    const Skin* skin = rig.FindSkin(name);
    if (!skin) FailMissing(rig, "skin", name);
    return *skin;
}

int BoneOf(const Rig& rig, std::string_view name) {
    const int bone = rig.FindBone(name);
    // An unknown bone has a negative index, which must not reach the puppet.
    if (bone < 0) FailMissing(rig, "bone", name);
    return bone;
}

}  // namespace

RigAsset RigAsset::Load(std::string_view key) {
    AssetStore& store = AssetStore::Current();
    return {store.Cached<Rig>(fmt::format("{}{}", key, kRigEnding), [&] {
        Rig rig = Rig::Read(*store.File(key, kRigEnding), key);
        // Checks the sprites while the rig loads, so that a missing one is reported with the rig's
        // name and not first noticed when drawing.
        for (const std::string& sprite : rig.Sprites()) {
            if (!SpriteLibrary::Get().Has(sprite)) FailMissing(rig, "sprite", sprite);
        }
        return rig;
    })};
}

void Decode(const DataNode& node, RigAsset& asset, const DecodeContext& /*context*/) {
    const std::string& key = node.AsText();
    // Checked before loading, so that the error points at the node which names the rig.
    if (!AssetStore::Current().Has(key, kRigEnding)) node.Fail(fmt::format("there is no rig '{}'", key));
    asset = RigAsset::Load(key);
}

SLURPKIN_COMPONENT(Skeleton);

void Skeleton::Describe(Schema<Skeleton>& schema) {
    schema.Field("rig", &Skeleton::rig);
    schema.Field("skin", &Skeleton::initialSkin);
    schema.Field("animation", &Skeleton::initialAnimation);
    schema.Field("loop", &Skeleton::loopInitialAnimation);
    schema.Field("follow", &Skeleton::follow);
    schema.Field("color", &Skeleton::color);
    schema.Field("timeScale", &Skeleton::timeScale);
    schema.Field("unscaled", &Skeleton::unscaled);
    schema.Field("onCanvas", &Skeleton::onCanvas);
    schema.Field("sortingLayer", &Skeleton::sortingLayer);
    schema.Field("sortingOrder", &Skeleton::sortingOrder);
}

// Destroying a unique_ptr needs the complete type, and Puppet is complete here.
Skeleton::Skeleton() = default;
Skeleton::~Skeleton() = default;

// The rig, the initial skin and the initial animation are taken up on the first call; changing
// those fields later does not affect a puppet that exists.
Puppet& Skeleton::GetPuppet() const {
    if (puppet) return *puppet;
    puppet = std::make_unique<Puppet>(rig.rig);
    if (!initialSkin.empty()) puppet->SetSkin(SkinOf(*rig, initialSkin));
    // No mix is given, so the animation shows in full from its first moment.
    if (!initialAnimation.empty()) puppet->Track(0).Set({AnimationOf(*rig, initialAnimation), loopInitialAnimation});
    // Updates the puppet without letting time pass. Tracks report nothing for a step of zero, so
    // ignoring the result loses no event.
    puppet->Advance(0);
    return *puppet;
}

void Skeleton::SetAnimation(int track, std::string_view name, bool loop, std::optional<float> mix) {
    GetPuppet().Track(track).Set({AnimationOf(*rig, name), loop, mix.value_or(rig->defaultMix)});
}

void Skeleton::AddAnimation(int track, std::string_view name, bool loop, float delay, std::optional<float> mix) {
    GetPuppet().Track(track).Queue({AnimationOf(*rig, name), loop, mix.value_or(rig->defaultMix), delay});
}

void Skeleton::SetEmptyAnimation(int track, float mix) {
    // With a mix of 0 the track is free at once; otherwise it stays taken until the fade is over.
    GetPuppet().Track(track).Set({.mix = mix});
}

void Skeleton::AddEmptyAnimation(int track, float mix, float delay) {
    // A delay of 0 waits for the end of the current animation, or of its current round if it
    // loops.
    GetPuppet().Track(track).Queue({.mix = mix, .delay = delay});
}

const std::string& Skeleton::CurrentAnimation(int track) const {
    // Static, because the caller gets a reference that must outlive this call. The name is empty
    // for a free track and also during a fade to empty.
    static const std::string kNone;
    const RigTrack::Entry* entry = GetPuppet().Current(track);
    return entry && entry->animation ? entry->animation->name : kNone;
}

float Skeleton::AnimationTime(int track) const {
    const RigTrack::Entry* entry = GetPuppet().Current(track);
    // Counts on through the rounds of a loop: 4.5 seconds into an animation of length 2, this is
    // 4.5 and not .5.
    return entry ? entry->time : 0;
}

float Skeleton::AnimationLength(std::string_view name) const {
    return AnimationOf(*rig, name)->length;
}

bool Skeleton::IsTrackFree(int track) const {
    return GetPuppet().Current(track) == nullptr;
}

const Skin* Skeleton::FindSkin(std::string_view name) const {
    return rig->FindSkin(name);
}

const Skin& Skeleton::GetSkin() const {
    return GetPuppet().GetSkin();
}

void Skeleton::SetSkin(Skin skin) {
    GetPuppet().SetSkin(std::move(skin));
    // The puppet surely exists after the line above. The zero step brings it up to date with the
    // new skin before its sprites are collected.
    puppet->Advance(0);
    HoldSprites();
}

void Skeleton::SetSkin(std::string_view name) {
    // Passes a copy, so the skin in the shared rig stays as it was loaded.
    SetSkin(SkinOf(*rig, name));
}

int Skeleton::FindSlot(std::string_view name) const {
    return rig->FindSlot(name);
}

void Skeleton::SetAttachment(int slot, const Attachment& attachment) {
    GetPuppet().SetAttachment(slot, attachment);
    // The new attachment may use a sprite that is not held yet, and Draw would throw for it.
    HoldSprites();
}

const Attachment* Skeleton::ShownAttachment(int slot) const {
    return GetPuppet().Shown(slot);
}

Vec2 Skeleton::BonePosition(std::string_view bone) const {
    return RigToWorld().Apply(GetPuppet().BonePlace(BoneOf(*rig, bone)).origin);
}

void Skeleton::RequireAnimations(const std::vector<std::string>& names) const {
    // Called for its failure alone; the animation found is not used.
    for (const std::string& name : names) AnimationOf(*rig, name);
}

void Skeleton::RequireSkins(const std::vector<std::string>& names) const {
    for (const std::string& name : names) SkinOf(*rig, name);
}

void Skeleton::Check() const {
    // Making the puppet looks up the initial skin and animation, so wrong names for those fail
    // here too.
    GetPuppet();
    for (const auto& [bone, object] : follow) BoneOf(*rig, bone);
}

void Skeleton::Awake() {
    HoldSprites();
}

void Skeleton::HoldSprites() {
    // The old handles are dropped last, so that the sheets which stay in use are not loaded again.
    std::map<std::string, Sprite> held;
    // Collects from the puppet rather than the rig, so the map has to be rebuilt whenever the
    // puppet's sprites change.
    for (const std::string& key : GetPuppet().Sprites()) held[key] = SpriteLibrary::Get().Find(key);
    sprites = std::move(held);
}

Affine Skeleton::RigToWorld() const {
    return onCanvas ? Object().WorldTransform() : PictureToWorld();
}

void Skeleton::PinFollowingBones() {
    // Objects off the canvas measure in world units, so their frame is scaled down by
    // kPixelsPerUnit to carry the rig's units.
    const Affine objectUnits = Affine::From({0, 0}, 0, Vec2{onCanvas ? 1 : 1 / kPixelsPerUnit});
    for (const auto& [bone, object] : follow) {
        // Stays empty if the object is gone or inactive. It is passed on all the same, so that the
        // bone does not keep an outdated place.
        std::optional<Affine> place;
        if (object && object->ActiveInHierarchy())
            place = RigToWorld().Inverse() * object->WorldTransform() * objectUnits;
        GetPuppet().Pin(BoneOf(*rig, bone), place);
    }
}

void Skeleton::Animate() {
    // Comes before time passes, so that this step already works with where the objects are now.
    PinFollowingBones();
    // The time scale applies to both clocks, so 0 stops even an unscaled skeleton.
    for (const RigNotice& notice :
         GetPuppet().Advance((unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * timeScale)) {
        (notice.kind == RigNotice::Kind::Event ? onEvent : onComplete)(std::string(notice.name));
    }
}

void Skeleton::Draw(DrawList& list) {
    if (color.a <= 0) return;
    const Affine toWorld = RigToWorld();
    for (const Puppet::Part& part : GetPuppet().Parts()) {
        // Parts sort relative to the whole: with a sorting order of 10, parts at -1 and 5 land at
        // 9 and 15. On a canvas no sort is set here.
        if (!onCanvas) list.SetSort({sortingLayer, sortingOrder + part.order});
        // at() throws for a sprite that is not in the map, so HoldSprites must have run since the
        // last change.
        list.AddSprite(sprites.at(part.attachment->sprite), toWorld * part.transform, part.color * color);
    }
}

}  // namespace slurpkin
