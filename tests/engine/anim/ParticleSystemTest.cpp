/*
 * Plays particle systems built from templates and checks when they count as playing and whom their
 * particles report hitting. Catcher logs the name of the other object in each collision, and it
 * sits on both sides of the contact. The scenes advance only through RunFor, so the waits are
 * chosen around the particles' lifetimes.
 */
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace slurpkin {
namespace {

class Catcher final : public Component {
public:
    void OnParticleCollision(GameObject& other) override { caught.push_back(other.name); }

    std::vector<std::string> caught;
};

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, ABurstLivesOutItsTimeAndAStreamGoesOn) {
    auto& burst = Build("{ParticleSystem: {sprites: [ui/icons/coin], playOnEnable: true, bursts: [[0, 20]]}}")
                      .Require<ParticleSystem>();
    auto& stream = Build("{ParticleSystem: {sprites: [ui/icons/coin], playOnEnable: true, loop: true, rate: 30}}")
                       .Require<ParticleSystem>();
    RunFor(0.5f);
    EXPECT_TRUE(burst.IsPlaying());
    RunFor(1);
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_TRUE(stream.IsPlaying());
    stream.Stop();
    // Playing is checked after a wait, not right after Stop, so particles already in flight have
    // time to run out.
    RunFor(1.1f);
    EXPECT_FALSE(stream.IsPlaying());
}

TEST_F(ParticleSystemTest, ParticlesFallThroughAnUntaggedColliderAndAreCaughtByATaggedOne) {
    // The fountain is at the origin and shoots straight down. The wall covers y from -0.55 to
    // -0.25, so every particle meets it before the floor's top at -0.75; only the floor's tag is
    // listed in collisionTags.
    GameObject& floor = Build("{name: floor, tag: floor, at: [0, -1], Collider: {size: [10, 0.5]}}");
    GameObject& wall = Build("{name: wall, at: [0, -0.4], Collider: {size: [10, 0.3]}}");
    GameObject& fountain = Build(R"(
        name: fountain
        ParticleSystem:
          {sprites: [ui/icons/coin], playOnEnable: true, bursts: [[0, 5]], lifetime: 3, direction: -90, spread: 0,
           speed: 300, collides: true, collisionTags: [floor]}
    )");
    const Catcher& onFloor = floor.Add<Catcher>();
    const Catcher& onWall = wall.Add<Catcher>();
    const Catcher& atFountain = fountain.Add<Catcher>();
    // Half of the 3 s lifetime, so a system that has finished by now cannot have done so through
    // age.
    RunFor(1.5f);
    EXPECT_EQ(onFloor.caught, std::vector<std::string>(5, "fountain"));
    EXPECT_EQ(atFountain.caught, std::vector<std::string>(5, "floor"));
    EXPECT_TRUE(onWall.caught.empty());
    EXPECT_FALSE(fountain.Require<ParticleSystem>().IsPlaying()) << "each died where it was caught";
}

}  // namespace
}  // namespace slurpkin
