#pragma once

#include <optional>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Random.h"

namespace slurpkin {

/// Throws out small pictures, in bursts or as a stream, in the world or on a canvas. Lengths are in canvas units at
/// the object's scale; a `Vec2` field is a range, from which each particle draws its own value.
class ParticleSystem final : public Drawable {
public:
    static void Describe(Schema<ParticleSystem>& schema);

    // These also act on the systems below this one.
    /// Starts emitting from the beginning.
    void Play();
    /// Stops emitting; the particles live out their time.
    void Stop();
    /// Stops emitting and removes the particles.
    void Clear();

    /// It emits, or some of its particles still live.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    void Emit(int count);

    void Awake() override;
    void OnEnable() override;
    void Animate() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;

    /// Each particle takes one of the sprites and one of the colours.
    std::vector<Sprite> sprites;
    std::vector<Color> colors;
    /// Particles a second.
    float rate = 0;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float degrees;
        float spin;
        float size;
        float age;
        float lifetime;
        /// Keeps neighbours from swaying in step.
        float phase;
        size_t sprite;
        Color color;
    };

    float Between(Vec2 range) { return chance.Range(range.x, range.y); }
    Affine EmitterToWorld() const;
    void Advance(float seconds);
    void EmitDue(float seconds);
    void Move(Particle& particle, float seconds) const;
    void Collide();

    bool playOnEnable = false;
    bool loop = false;
    /// Begins as if it had been running for a particle's lifetime.
    bool prewarm = false;
    bool unscaled = false;
    float delay = 0;
    float duration = 1;
    /// Each is [time, count].
    std::vector<Vec2> bursts;

    /// Particles start anywhere in this box, and up to `radius` out along their direction.
    Vec2 area{0};
    float radius = 0;
    /// Degrees counter-clockwise from the x axis; `spread` is the whole width of the fan.
    float direction = 90;
    float spread = 360;
    Vec2 lifetime{1};
    Vec2 speed{300};
    /// A factor on the sprite's own size.
    Vec2 size{1};
    Vec2 rotation{0};
    Vec2 spin{0};
    /// Downwards.
    float gravity = 0;
    /// The share of its speed that a particle would lose in a second.
    float drag = 0;
    /// How far it drifts from side to side.
    float sway = 0;
    /// It tumbles like a scrap of paper.
    bool flutter = false;
    /// The sprite's top points where it flies.
    bool alignToVelocity = false;
    /// Evenly spaced over a particle's life.
    std::vector<float> sizeOverLife{1};
    std::vector<float> alphaOverLife{1, 1, 1, 0};

    /// A particle inside a collider raises `OnParticleCollision` on both objects. With tags given, it only meets
    /// objects that have one of them.
    bool collides = false;
    std::vector<std::string> collisionTags;
    bool diesOnCollision = true;

    /// Without a layer it is drawn in its place in the hierarchy, which is what an effect on a panel wants.
    std::optional<SortingLayer> sortingLayer;
    int sortingOrder = 0;

    /// Its own, so that changing an effect does not change the game's draws.
    Generator chance;
    /// In the world: they stay behind when the emitter moves.
    std::vector<Particle> particles;
    bool onCanvas = false;
    bool emitting = false;
    float time = 0;
    float owed = 0;
};

}  // namespace slurpkin
