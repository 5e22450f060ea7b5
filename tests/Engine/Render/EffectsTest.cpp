/*
 * Spawns particle systems and trails from text, lets time run and checks particle counts, sprites
 * and mesh outlines. Expected counts follow from the durations, rates and lifetimes in the spawned
 * text, so the two must be changed together.
 */
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/Render/Effects/Trail.h"
#include "tests/Engine/Render/RenderTest.h"

namespace Fernhollow {
namespace {

class EffectsTest : public RenderTest {
protected:
    ParticleSystem& Particles(const std::string& fields) {
        return *Spawn("components: {ParticleSystem: {sprites: [a, b], " + fields + "}}").GetComponent<ParticleSystem>();
    }
};

TEST_F(EffectsTest, ASystemEmitsForItsDurationAndLivesWhileAChildDoes) {
    SceneObject& root = Spawn(R"(
        components: {ParticleSystem: {duration: 0.5, bursts: [[0, 5], [0.3, 2]], rate: 9, emitter: {lifetime: [1]}}}
        children: {Smoke: {components: {ParticleSystem: {bursts: [[0, 1]], emitter: {lifetime: [3]}}}}})");
    auto& system = *root.GetComponent<ParticleSystem>();
    EXPECT_FALSE(system.IsAlive());
    system.Play();
    RunFor(0.9f);
    // The bursts at 0 and 0.3 give 5 + 2. A rate of 9 over 0.5 seconds makes 4.5, of which 4 are
    // whole. With a lifetime of 1 none has died by 0.9.
    EXPECT_EQ(system.Particles().size(), 5 + 2 + 4);
    RunFor(1);
    // The system's own particles are gone by 1.5 seconds, while the child's lasts for 3.
    EXPECT_FALSE(system.IsAlive(ParticleSystem::Reach::Alone));
    EXPECT_TRUE(system.IsAlive());
    system.Clear();
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(EffectsTest, ALoopRepeatsItsBurstsUpToTheLimitAndStopLetsThemRunOut) {
    auto& system = Particles(
        "playOnEnable: true, loop: true, duration: 0.2, maxParticles: 10, bursts: [[0, 3]], emitter: {lifetime: [2]}");
    RunFor(0.5f);
    // Bursts at 0, 0.2 and 0.4 give 9. The next would make 12, but the limit holds it at 10.
    EXPECT_EQ(system.Particles().size(), 9);
    RunFor(0.5f);
    system.Stop();
    EXPECT_EQ(system.Particles().size(), 10);
    RunFor(2);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(EffectsTest, ParticlesInTheWorldStayBehindTheirEmitter) {
    auto& system = Particles("worldSpace: true, spriteChoice: OverLife, emitter: {size: [10]}");
    system.GetObject().SetScale(2);
    system.Emit(1);
    system.GetObject().SetPosition({300, 0});
    // Size 10 at scale 2 gives 20. The particle stays where it was emitted, although the emitter
    // has moved by 300.
    ExpectBox(Batches()[0].vertices, Rect::Around({540, 960}, {20, 20}));
}

TEST_F(EffectsTest, ParticlesSetByHandKeepTheirSpriteWhilePaused) {
    auto& system = Particles("spriteChoice: RemainingLifetime");
    system.Pause();
    system.SetParticles(std::array{Particle{.remainingLifetime = 1.1f}});
    // Longer than the 1.1 seconds left, so the particle survives solely because the system is
    // paused.
    RunFor(2);
    EXPECT_EQ(system.CurrentMesh().Parts().at(0).texture.Get(), SpriteNamed("b").texture.Get());
}

TEST_F(EffectsTest, ATrailFadesAndDoesNotStreakFromWhereItWasPooled) {
    SceneObject& object =
        Spawn("components: {Trail: {time: 0.5, width: 20, sprite: b, widthOverLife: {keys: [[0, 1]]}}}");
    auto& trail = *object.GetComponent<Trail>();
    Frames();
    // Switching off and on stands for pooling. The trail must then begin at 100, without a streak
    // from the origin.
    object.SetActive(false);
    object.SetActive(true);
    for (const float x : {100, 150, 200}) {
        object.SetPosition({x, 0});
        Frames();
    }
    ExpectBox(trail.CurrentMesh().Vertices(), {{100, -10}, {200, 10}});
    // Outlasts the trail's time of 0.5, so no point is left to draw.
    RunFor(0.6f);
    EXPECT_TRUE(trail.CurrentMesh().Vertices().empty());
}

}  // namespace
}  // namespace Fernhollow
