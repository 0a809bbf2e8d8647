#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/render/Sprite.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Ref.h"

namespace slurpkin {

using AnimatedValue = std::variant<float, Vec2, Color, bool, Sprite>;

/// Numbers, points and colours blend; anything else changes when `t` reaches 1.
AnimatedValue Blend(const AnimatedValue& from, const AnimatedValue& to, float t);

/// One thing that an animator moves: "scale", "body.alpha" or "liquid.Image.fillAmount".
///
/// Positions and angles are offsets, and scales are factors, on top of whatever the template or the code has set; so
/// one clip serves any object, and code may place an object while it bobs.
class AnimatedProperty {
public:
    /// Throws when the path names nothing on or below `owner`.
    AnimatedProperty(const DataNode& track, GameObject& owner);

    const std::string& Path() const { return path; }
    /// Reads a key's value as this property's type.
    AnimatedValue Read(const DataNode& node) const;
    AnimatedValue Current() const;
    void Set(const AnimatedValue& value);
    /// Undoes the animation.
    void Rest();

private:
    enum class Channel { X, Y, Move, Rotation, Scale, ScaleX, ScaleY, Alpha, Active, Field };

    /// A value of the object that the animation is laid over.
    struct Underlay {
        /// Takes `now` as the new base if somebody else has written it since.
        float Base(float now);

        float base = 0;
        std::optional<float> written;
    };

    void BindField(const DataNode& track, const std::string& className, const std::string& fieldName);
    bool IsRelative() const { return channel < Channel::Alpha; }
    void Offset(int axis, float offset);
    void Stretch(int axis, float factor);

    std::string path;
    Ref<GameObject> object;
    Channel channel = Channel::Field;
    void* field = nullptr;
    /// The value without animation; it also gives the type.
    AnimatedValue rest;
    /// The last value set, while the property is animated.
    std::optional<AnimatedValue> applied;
    Underlay underlays[2];
};

}  // namespace slurpkin
