/*
 * Plays a looping timeline with a particle clip bound to a real particle system, and samples
 * whether the particles play as the position moves through the loop.
 */
#include "Core/CustomClips/ParticleSystemClip.h"
#include "Engine/Animation/Timeline/TimelinePlayer.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using ParticleClipTest = EngineTest;

TEST_F(ParticleClipTest, ParticlesPlayDuringTheClipOfEveryLoopUntilTheyAreDestroyed) {
    AddContent("settings/sparkle", R"(
__type: Timeline
tracks:
  - { __type: ParticleSystemTrack, clips: [{ __type: ParticleSystemClip, start: 1, duration: 1 }] }
  - { __type: ParticleSystemTrack, clips: [{ __type: ParticleSystemClip, duration: 3 }] }
)");
    auto& player =
        *Spawn("components: { TimelinePlayer: { timeline: sparkle, loop: true } }").GetComponent<TimelinePlayer>();
    auto& particles = SceneObject::Create("Sparks").AddComponent<ParticleSystem>();
    particles.loop = true;
    player.Bind(*player.timeline->tracks[0], &particles);
    player.Play();

    // Samples fall at 0.5, 1.5, 2.5 and 3.5 seconds, the last being 0.5 of the second loop. The
    // check after them is at 4.5, inside the clip again.
    RunFor(0.5f);
    for (const bool playing : {false, true, false, false}) {
        EXPECT_EQ(particles.IsPlaying(), playing) << player.Position();
        RunFor(1);
    }
    EXPECT_TRUE(particles.IsPlaying());
    particles.GetObject().Destroy();
    // A full loop passes over the clip with its target gone.
    RunFor(3);
}

}  // namespace
}  // namespace Fernhollow
