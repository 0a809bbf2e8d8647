/*
 * Emits, moves and draws short-lived sprites. Particles are stored in world space, so they do not
 * follow the emitter once they are born. Each frame `Animate` advances the simulation, which emits
 * what is due, moves everything and removes what has outlived its time, and then looks for
 * collisions. `Play`, `Stop` and `Clear` act on all the systems that a search from this object
 * down returns, so one call runs an effect made of several.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/scene/Use.h"
#include "engine/ui/Canvas.h"

namespace slurpkin {

SLURPKIN_COMPONENT(ParticleSystem);

namespace {

// Seconds simulated by each step of the prewarming.
constexpr float kPrewarmStep = 0.05f;
constexpr float kSwayRadiansPerSecond = 2.5f;
constexpr float kFlutterRadiansPerSecond = 9;
// Holds for each system by itself. Particles beyond it are dropped, not emitted later.
constexpr size_t kMostParticles = 500;

/// Hands each system a different stream of chance.
struct ParticleSeeds {
    Generator generator;
};

float Sample(const std::vector<float>& curve, float t) {
    // An empty curve gives the neutral factor, 1.
    if (curve.empty()) return 1;
    // The points are spread evenly over the life: for {0, 1, 0} a `t` of 0.25 gives position 0.5,
    // halfway between the first two points, and so 0.5. At a `t` of 1 the index is the last one,
    // and the `min` below keeps its neighbour in range.
    const float position = Clamp01(t) * static_cast<float>(curve.size() - 1);
    const auto index = static_cast<size_t>(position);
    return Lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)], position - static_cast<float>(index));
}

}  // namespace

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    schema.Required("sprites", &ParticleSystem::sprites);
    schema.Field("colors", &ParticleSystem::colors);
    schema.Field("rate", &ParticleSystem::rate);
    schema.Field("playOnEnable", &ParticleSystem::playOnEnable);
    schema.Field("loop", &ParticleSystem::loop);
    schema.Field("prewarm", &ParticleSystem::prewarm);
    schema.Field("unscaled", &ParticleSystem::unscaled);
    schema.Field("delay", &ParticleSystem::delay);
    schema.Field("duration", &ParticleSystem::duration);
    schema.Field("bursts", &ParticleSystem::bursts);
    schema.Field("area", &ParticleSystem::area);
    schema.Field("radius", &ParticleSystem::radius);
    schema.Field("direction", &ParticleSystem::direction);
    schema.Field("spread", &ParticleSystem::spread);
    schema.Field("lifetime", &ParticleSystem::lifetime);
    schema.Field("speed", &ParticleSystem::speed);
    schema.Field("size", &ParticleSystem::size);
    schema.Field("rotation", &ParticleSystem::rotation);
    schema.Field("spin", &ParticleSystem::spin);
    schema.Field("gravity", &ParticleSystem::gravity);
    schema.Field("drag", &ParticleSystem::drag);
    schema.Field("sway", &ParticleSystem::sway);
    schema.Field("flutter", &ParticleSystem::flutter);
    schema.Field("alignToVelocity", &ParticleSystem::alignToVelocity);
    schema.Field("sizeOverLife", &ParticleSystem::sizeOverLife);
    schema.Field("alphaOverLife", &ParticleSystem::alphaOverLife);
    schema.Field("collides", &ParticleSystem::collides);
    schema.Field("collisionTags", &ParticleSystem::collisionTags);
    schema.Field("diesOnCollision", &ParticleSystem::diesOnCollision);
    schema.Field("sortingLayer", &ParticleSystem::sortingLayer);
    schema.Field("sortingOrder", &ParticleSystem::sortingOrder);
    schema.Action("Play", &ParticleSystem::Play);
    schema.Action("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Awake() {
    // Seeds come from one shared generator, so the order in which systems awake decides which
    // stream each gets.
    chance = Generator(Use<ParticleSeeds>().generator.Next());
    onCanvas = Object().GetInParent<Canvas>() != nullptr;
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    emitting = false;
    particles.clear();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) {
        system->emitting = true;
        // A negative time is the delay still to run: with a delay of 2 the clock starts at -2, and
        // nothing is emitted until it has passed 0.
        system->time = -system->delay;
    }
}

void ParticleSystem::Stop() {
    // Particles already in flight live out their time.
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::Clear() {
    // Borrows `OnDisable` to stop emission and drop the particles at once; the component itself
    // stays enabled.
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->OnDisable();
}

// `Emit`, `Move` and `Draw` all take the scale from here, so that starting places, gravity, sway
// and size agree.
Affine ParticleSystem::EmitterToWorld() const {
    return onCanvas ? Object().WorldTransform() : PictureToWorld();
}

void ParticleSystem::Emit(int count) {
    const Affine toWorld = EmitterToWorld();
    const auto pick = [this](size_t choices) {
        return static_cast<size_t>(chance.Range(0, static_cast<int>(choices)));
    };
    for (int i = 0; i < count && particles.size() < kMostParticles; ++i) {
        // The spread is centred on the direction: 90 with a spread of 30 gives headings between 75
        // and 105.
        const Vec2 heading = Direction(direction + spread * (chance.Value() - 0.5f));
        const Vec2 inBox = area * (Vec2{chance.Value(), chance.Value()} - 0.5f);
        // Inside braces the random draws happen in the order written, so moving a member changes
        // what each seed produces. The velocity is transformed as a direction, without the
        // emitter's position.
        particles.push_back({
            .position = toWorld.Apply(inBox + heading * radius * chance.Value()),
            .velocity = toWorld.ApplyToDirection(heading * Between(speed)),
            .degrees = Between(rotation),
            .spin = Between(spin),
            .size = Between(size),
            .age = 0,
            .lifetime = Between(lifetime),
            .phase = chance.Range(0.0f, 2 * kPi),
            .sprite = pick(sprites.size()),
            .color = colors.empty() ? kWhite : colors[pick(colors.size())],
        });
    }
}

void ParticleSystem::Animate() {
    // Holds whenever an emitting system has no particles, not just after `Play`. A `lifetime.y` of
    // 2 seconds takes 40 steps, which fills the system as if it had been running for that long.
    if (prewarm && emitting && particles.empty()) {
        for (int steps = static_cast<int>(lifetime.y / kPrewarmStep); steps > 0; --steps) Advance(kPrewarmStep);
    }
    if (!IsPlaying()) return;
    Advance(unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    // Kept out of `Advance`, so that prewarming reports no hits.
    if (collides) Collide();
}

void ParticleSystem::Advance(float seconds) {
    if (emitting) EmitDue(seconds);
    for (Particle& particle : particles) Move(particle, seconds);
    // What remains is younger than its lifetime, which is therefore above zero, and `Draw` can
    // divide by it.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitDue(float seconds) {
    const float before = std::exchange(time, time + seconds);
    if (time <= 0) return;
    for (const Vec2 burst : bursts) {
        // The span includes its start but not its end, so a burst on the border of two frames
        // fires in just one of them, and a burst at 0 fires in the first step past 0.
        if (burst.x >= before && burst.x < time) Emit(static_cast<int>(burst.y));
    }
    // Carries fractions over from step to step. At a rate of 30 and steps of 0.02 seconds, 0.6 is
    // owed, then 1.2: one particle is emitted and 0.2 is kept.
    owed += rate * seconds;
    Emit(static_cast<int>(owed));
    owed -= std::floor(owed);
    if (time <= duration) return;
    // A new round starts at 0, so the delay applies only once after `Play`.
    time = 0;
    emitting = loop;
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    // The world length of the emitter's y axis, which turns gravity and sway from the emitter's
    // units into world units.
    const float unit = Length(EmitterToWorld().y);
    particle.age += seconds;
    particle.velocity.y -= gravity * unit * seconds;
    // Dividing slows a particle without ever reversing it, however long the step: a drag of 2 over
    // 0.5 seconds halves the velocity.
    particle.velocity /= 1 + drag * seconds;
    particle.position += particle.velocity * seconds;
    const float swayAngle = particle.phase + particle.age * kSwayRadiansPerSecond;
    // This is the rate of change of a sine, so the particle swings by about `sway` units to either
    // side of its path. It is kept out of `velocity`, so neither drag nor `alignToVelocity` takes
    // it into account.
    particle.position.x += sway * unit * kSwayRadiansPerSecond * std::cos(swayAngle) * seconds;
    particle.degrees += particle.spin * seconds;
}

void ParticleSystem::Collide() {
    std::vector<GameObject*> hit;
    for (const Collider* collider : Physics::Colliders()) {
        GameObject& object = collider->Object();
        // Without tags everything but the system's own object counts. With tags only the tag
        // decides, even for that object.
        const bool counts = collisionTags.empty() ? &object != &Object()
                                                  : std::ranges::find(collisionTags, object.tag) != collisionTags.end();
        if (!counts) continue;
        const auto isInside = [outline = collider->WorldOutline()](const Particle& particle) {
            return outline.Contains(particle.position);
        };
        // One particle is enough, so an object is told at most once per collider and frame. Only
        // the particle's centre is tested, not its size.
        const auto first = std::ranges::find_if(particles, isInside);
        if (first == particles.end()) continue;
        // Once erased, the particle cannot hit the colliders that follow in the list.
        if (diesOnCollision) particles.erase(first);
        hit.push_back(&object);
    }
    // Told afterwards, because a callback may switch colliders off.
    for (GameObject* object : hit) {
        Notify(*object, [this](Component& component) { component.OnParticleCollision(Object()); });
        Notify(Object(), [object](Component& component) { component.OnParticleCollision(*object); });
    }
}

void ParticleSystem::Draw(DrawList& list) {
    if (particles.empty() || sprites.empty()) return;
    if (sortingLayer) {
        onCanvas ? list.BreakOut({*sortingLayer, sortingOrder}) : list.SetSort({*sortingLayer, sortingOrder});
    }
    const float unit = Length(EmitterToWorld().y);
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        Vec2 scale{unit * particle.size * Sample(sizeOverLife, life)};
        // The cosine runs through 0 to negative values, so the sprite narrows, turns over and
        // opens again like a falling scrap of paper.
        if (flutter) scale.y *= std::cos(particle.phase + particle.age * kFlutterRadiansPerSecond);
        // The sprite's upward side leads: a velocity straight up gives 0 degrees, one to the right
        // gives -90.
        const float degrees =
            alignToVelocity ? Degrees(std::atan2(-particle.velocity.x, particle.velocity.y)) : particle.degrees;
        // The index was picked at birth; the remainder keeps it in range if the list has become
        // shorter since.
        list.AddSprite(sprites[particle.sprite % sprites.size()], Affine::From(particle.position, degrees, scale),
                       particle.color.WithAlpha(particle.color.a * Sample(alphaOverLife, life)));
    }
}

}  // namespace slurpkin
