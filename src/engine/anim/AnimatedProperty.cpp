/*
 * Ties one animated path to a live object and lays values over what the object already has. The
 * constructor resolves the path to a built-in channel or to a component's field, and leaves in
 * `rest` a value whose type tells `Read` how to parse keys. `Set` remembers the unanimated value
 * on its first call, then writes through the channel, and `Rest` puts that value back. Position,
 * rotation and scale go through an `Underlay`, which keeps the object's own value apart from the
 * animated part.
 */
#include "engine/anim/AnimatedProperty.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Component.h"

namespace slurpkin {
namespace {

// In the order of `Channel`.
constexpr auto kChannelNames =
    std::to_array<std::string_view>({"x", "y", "move", "rotation", "scale", "scaleX", "scaleY", "alpha", "active"});

// The result holds at least one part: an empty text gives one empty part, and "a..b" gives "a", ""
// and "b".
std::vector<std::string> SplitAtDots(const std::string& text) {
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == '.') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

/// A value of that type, if an animation can hold one.
template <class... Types>
std::optional<AnimatedValue> ValueOfType(const std::type_info& type, const std::variant<Types...>& /*alternatives*/) {
    // The variant is passed only so that its list of types can be deduced. It stays empty when no
    // alternative matches.
    std::optional<AnimatedValue> value;
    ((type == typeid(Types) ? static_cast<void>(value = Types{}) : void()), ...);
    return value;
}

}  // namespace

AnimatedValue Blend(const AnimatedValue& from, const AnimatedValue& to, float t) {
    return std::visit(
        [&]<class T>(const T& start) -> AnimatedValue {
            if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, Sprite>) {
                return t == 1 ? to : from;
            } else {
                // Both ends must hold the same type, or `std::get` throws.
                return Lerp(start, std::get<T>(to), t);
            }
        },
        from);
}

AnimatedProperty::AnimatedProperty(const DataNode& track, GameObject& owner) : path(track.key) {
    std::vector<std::string> parts = SplitAtDots(path);
    // "alpha" becomes "self" and "alpha". Two parts are read as object and channel, so a field of
    // the owner itself needs all three, as in "self.Image.fillAmount".
    if (parts.size() == 1) parts.insert(parts.begin(), "self");
    object = parts[0] == "self" ? &owner : owner.Find(parts[0]);
    if (!object) track.Fail(fmt::format("there is no object '{}' below {}", parts[0], owner.name));
    if (parts.size() == 3) {
        BindField(track, parts[1], parts[2]);
        return;
    }

    // There are at least two parts by now, so `parts[1]` exists. The position found becomes the
    // enum value: "move" is at index 2, which is `Channel::Move`.
    const auto* name = std::ranges::find(kChannelNames, parts[1]);
    if (parts.size() != 2 || name == kChannelNames.end()) track.Fail(fmt::format("'{}' cannot be animated", path));
    channel = static_cast<Channel>(name - kChannelNames.begin());
    // The neutral value is 0 for offsets and 1 for factors. Channels not named here keep the
    // variant's default, a float of 0.
    if (channel == Channel::Move) rest = Vec2{0};
    if (channel == Channel::Scale) rest = Vec2{1};
    if (channel == Channel::ScaleX || channel == Channel::ScaleY) rest = 1.0f;
    if (channel == Channel::Active) rest = true;
}

void AnimatedProperty::BindField(const DataNode& track, const std::string& className, const std::string& fieldName) {
    const ClassInfo* type = ClassInfo::Find(className);
    for (const std::unique_ptr<Component>& component : object->Components()) {
        // Null when the component is not of that class. The first component that has the field
        // wins.
        void* instance = type != nullptr ? type->cast(component.get()) : nullptr;
        const ClassInfo::BoundField bound =
            instance != nullptr ? type->FindField(fieldName, instance) : ClassInfo::BoundField{};
        if (bound.info == nullptr) continue;
        const std::optional<AnimatedValue> value = ValueOfType(*bound.info->type, rest);
        if (!value) track.Fail(fmt::format("a field like '{}' cannot be animated", path));
        // Only the type matters so far; the first `Set` replaces this with the field's real value.
        rest = *value;
        field = bound.info->Address(bound.instance);
        return;
    }
    track.Fail(fmt::format("{} has no {} with a field '{}'", object->name, className, fieldName));
}

// Goes by the type held in `rest`, with sprites as the remaining case, so a new alternative of
// `AnimatedValue` needs a test of its own here.
AnimatedValue AnimatedProperty::Read(const DataNode& node) const {
    if (std::holds_alternative<float>(rest)) return node.AsFloat();
    if (std::holds_alternative<Vec2>(rest)) return node.AsVec2();
    if (std::holds_alternative<Color>(rest)) return node.AsColor();
    if (std::holds_alternative<bool>(rest)) return node.AsBool();
    Sprite sprite = SpriteLibrary::Get().Find(node.AsText());
    if (!sprite) node.Fail(fmt::format("there is no sprite '{}'", node.text));
    return sprite;
}

// For relative channels this is the offset or factor, not the object's own value: an object at 100
// with an offset of 5 gives 5.
AnimatedValue AnimatedProperty::Current() const {
    if (IsRelative() || !object) return applied.value_or(rest);
    if (channel == Channel::Alpha) return object->alpha;
    if (channel == Channel::Active) return object->ActiveSelf();
    return std::visit([this]<class T>(const T&) -> AnimatedValue { return *static_cast<const T*>(field); }, rest);
}

void AnimatedProperty::Set(const AnimatedValue& value) {
    if (!object) return;
    // Has to come before `applied` is filled, since that marks the property as animated and stops
    // `rest` from being captured again.
    if (!applied) rest = Current();
    applied = value;
    switch (channel) {
        case Channel::X:
        case Channel::Y:
            return Offset(channel == Channel::X ? 0 : 1, std::get<float>(value));
        case Channel::Move:
            for (const int axis : {0, 1}) Offset(axis, std::get<Vec2>(value)[axis]);
            return;
        case Channel::Rotation: {
            const float rotation = underlays[0].Base(object->LocalRotation()) + std::get<float>(value);
            underlays[0].written = rotation;
            return object->SetLocalRotation(rotation);
        }
        case Channel::Scale:
            for (const int axis : {0, 1}) Stretch(axis, std::get<Vec2>(value)[axis]);
            return;
        case Channel::ScaleX:
        case Channel::ScaleY:
            return Stretch(channel == Channel::ScaleX ? 0 : 1, std::get<float>(value));
        case Channel::Alpha:
            object->alpha = Clamp01(std::get<float>(value));
            return;
        case Channel::Active:
            return object->SetActive(std::get<bool>(value));
        case Channel::Field:
            return std::visit([this]<class T>(const T& typed) { *static_cast<T*>(field) = typed; }, value);
    }
}

void AnimatedProperty::Rest() {
    // `applied` is still filled during this call, so `Set` leaves `rest` alone. Clearing it
    // afterwards lets the next animation capture a fresh value.
    if (applied) Set(rest);
    applied.reset();
}

float AnimatedProperty::Underlay::Base(float now) {
    // With a base of 100 and an offset of 5, 105 is written. Reading 105 next time keeps the base;
    // reading 200 means that other code moved the object, and 200 becomes the base. The first call
    // has nothing written and takes `now`.
    if (written != now) base = now;
    return base;
}

void AnimatedProperty::Offset(int axis, float offset) {
    Vec2 position = object->AnchoredPosition();
    underlays[axis].written = position[axis] = underlays[axis].Base(position[axis]) + offset;
    object->SetAnchoredPosition(position);
}

void AnimatedProperty::Stretch(int axis, float factor) {
    Vec2 scale = object->LocalScale();
    // The base is kept apart, so a factor of 0 loses nothing: with a base of 2, a later factor of
    // 0.5 gives 1.
    underlays[axis].written = scale[axis] = underlays[axis].Base(scale[axis]) * factor;
    object->SetLocalScale(scale);
}

}  // namespace slurpkin
