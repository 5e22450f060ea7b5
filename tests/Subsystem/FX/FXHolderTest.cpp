/*
 * Checks when an effect removes itself and how one that came from a pool is returned and used
 * again. Effects are spawned from text with a short burst whose particles outlive the emission, so
 * the end of the emission and the death of the last particle are easy to tell apart.
 */
#include "Architecture/Pooling/PoolsManager.h"
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/Render/Graphics/Image.h"
#include "Subsystem/FX/FXHolder.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

class FXHolderTest : public EngineTest {
protected:
    /// It emits for half a second, and its particles live for two.
    FXHolder& Effect(const std::string& holderFields, const std::string& particleFields = "") {
        const auto yaml = R"(
size: [40, 30]
components:
  Image: {{}}
  ParticleSystem: {{ duration: 0.5, bursts: [[0, 3]], emitter: {{ lifetime: [2] }}, {} }}
  FXHolder: {{ particles: ., image: ., {} }})";
        // The particle fields fill the first gap in the text and the holder fields the second, the
        // reverse of the parameters. The text is not a compile-time constant, hence
        // `fmt::runtime`.
        return *Spawn(fmt::format(fmt::runtime(yaml), particleFields, holderFields)).GetComponent<FXHolder>();
    }
};

TEST_F(FXHolderTest, AnEffectEndsWithItsEmissionOrItsLastParticle) {
    const std::string patient = "isNeedToDestroy: true, ignoreRemainsParticles: false";
    const Weak<FXHolder> prompt = Effect("isNeedToDestroy: true");
    const Weak<FXHolder> lingering = Effect(patient);
    const Weak<FXHolder> looping = Effect(patient, "loop: true");
    const Weak<FXHolder> reprieved = Effect("isNeedToDestroy: true");
    reprieved->SetIsDisposeOnFinished(false);

    RunFor(0.4f);
    EXPECT_TRUE(prompt && looping);
    RunFor(0.2f);
    // By 0.6 seconds the emission of 0.5 is over. The looping effect goes too, although it was
    // told to wait for its particles, while the lingering one stays until they die at about 2
    // seconds.
    EXPECT_FALSE(prompt || looping);
    EXPECT_TRUE(lingering);
    RunFor(1.6f);
    EXPECT_FALSE(lingering);
    EXPECT_TRUE(reprieved);
}

TEST_F(FXHolderTest, APooledEffectGoesBackOnceAndStartsAfresh) {
    const auto pools = New<PoolsManager>();
    IObjectsPool<FXHolder>* pool = pools->GetOrCreatePool(&Effect(""));
    FXHolder& holder = *pool->Lock();
    holder.pool = pool;
    holder.SetImage(nullptr, Vec2(99));
    holder.GetObject().SetParent(nullptr);

    int disposals = 0;
    // Disposing again from inside the event must neither raise it again nor return the holder
    // twice.
    holder.OnDispose.Add(this, [&] {
        ++disposals;
        holder.DisposeImmediate();
    });
    holder.Dispose(false);
    holder.DisposeImmediate();
    holder.DisposeImmediate();
    EXPECT_EQ(disposals, 1);
    EXPECT_EQ(pool->Lock(), &holder);
    // Had the holder gone back twice, this second lock would hand it out again, so the order of
    // the two checks matters.
    EXPECT_NE(pool->Lock(), &holder);

    holder.GetObject().SetParent(nullptr);
    holder.SetImage(nullptr);
    RunFor(1);
    // One second is past the emission but within the particles' two seconds, so a fresh burst of
    // three is there. The size of 99 from the earlier use is gone as well.
    EXPECT_EQ(holder.particles->Particles().size(), 3u);
    EXPECT_EQ(holder.GetObject().Size(), Vec2(40, 30));
}

}  // namespace
}  // namespace Fernhollow
