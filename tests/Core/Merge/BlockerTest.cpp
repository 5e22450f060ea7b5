/*
 * Checks blockers that keep an item locked until a wait of about two minutes has run out or been
 * skipped for crystals. Three equal items share one timer, so only one of them can be opening at a
 * time. The first press of an item's action starts the wait and the second pays to skip it.
 * Finishing, skipping or destroying the item hands the timer back to the others.
 */
#include "Core/Merge/Blockers/MergeItemSpawnerBlockerBehaviour.h"
#include "Core/Merge/Generators/IMergeItemSpawner.h"
#include "Core/Merge/Selection/MergeItemUIInfoManager.h"
#include "Subsystem/Timers/GlobalTimersManager.h"
#include "tests/Core/Merge/Support/MergeTest.h"

namespace Fernhollow {
namespace {

class BlockerTest : public MergeTest {
protected:
    using enum MergeItemSpawnerBlockerStatus;
    static constexpr Vec2Int A{0, 0}, B{3, 0}, C{3, 3};

    void SetUp() override {
        Begin();
        for (const Vec2Int& cell : {A, B, C}) Put("safe_1", cell);
    }

    MergeItemSpawnerBlockerBehaviour& Blocker(Vec2Int cell) { return At<MergeItemSpawnerBlockerBehaviour>(cell); }
    void PressAction(Vec2Int cell) { Get<MergeItemUIInfoManager>().GetAction(At(cell))->InvokeAction(); }
    std::string Description(Vec2Int cell) { return Get<MergeItemUIInfoManager>().GetInfo(At(cell))->Description(); }
};

TEST_F(BlockerTest, ASkippedOneLeavesTheTimerToTheNext) {
    Tap(A);
    EXPECT_EQ(Count("leaf_1"), 0);
    PressAction(A);
    PressAction(A);
    EXPECT_EQ(Balance(Crystals), 90);

    // B can take the timer because A was skipped; C is now refused and described as busy, while A,
    // already open, is not.
    PressAction(B);
    EXPECT_FALSE(Blocker(C).TryStartUnlocking());
    EXPECT_EQ(Description(C), "busy");
    EXPECT_NE(Description(A), "busy");

    Tap(A);
    EXPECT_EQ(NameAt(A), "");
    // Listeners run before the spawner is released, so the handler still sees LockSpawn set; it is
    // clear only after the event.
    Blocker(B).OnTimerComplete.Add(this, [this] {
        heard.emplace_back(At<IMergeItemSpawner>(B).LockSpawn ? "opened, still locked" : "opened, free");
    });
    Pass(119);
    EXPECT_EQ(Blocker(B).status, Opening);
    Pass(2);
    EXPECT_EQ(Blocker(B).status, Opened);
    EXPECT_THAT(heard, testing::ElementsAre("opened, still locked"));
    EXPECT_FALSE(At<IMergeItemSpawner>(B).LockSpawn);
}

TEST_F(BlockerTest, TheWaitGoesOnAcrossRestarts) {
    PressAction(A);
    Reload(60);
    EXPECT_FALSE(Blocker(B).TryStartUnlocking());
    EXPECT_EQ(Blocker(A).GetSkipPrice()->amount, 2);
    // 60 and 61 seconds together exceed the wait, so A opens only if the time before the first
    // reload still counts.
    Reload(61);
    Frames();
    EXPECT_EQ(Blocker(A).status, Opened);
    EXPECT_TRUE(Blocker(B).TryStartUnlocking());
}

TEST_F(BlockerTest, APaidSkipIsSaved) {
    PressAction(A);
    // This save holds a blocker that is still opening, so finding it Opened after the reload means
    // the skip was saved too.
    Get<SaveManager>().Save();
    PressAction(A);
    Reload();
    EXPECT_EQ(Blocker(A).status, Opened);
}

TEST_F(BlockerTest, ATimerThatWasSavedStoppedStillEnds) {
    PressAction(A);
    Blocker(A).UnlockTimer()->Stop(false);
    Reload();
    Pass(121);
    EXPECT_EQ(Blocker(A).status, Opened);
}

TEST_F(BlockerTest, OneThatGoesWhileOpeningFreesTheTimer) {
    PressAction(A);
    Blocker(A).OnTimerComplete.Add(this, [this] { heard.emplace_back("opened"); });
    Items().DestroyItem(At(A), "Test");
    // Destroying the item has to stop the shared timer without announcing an opening.
    EXPECT_FALSE(Get<GlobalTimersManager>().GetTimer("Unlock", false)->IsActive());
    EXPECT_TRUE(heard.empty());

    ASSERT_TRUE(Blocker(B).TryStartUnlocking());
    Blocker(B).OnTimerSkip.Add(this, [this] { heard.emplace_back("skipped"); });
    // Dropping C onto the opening B ends B's wait as a skip, and the blocker then found at B can
    // start a new one.
    Drop(C, B);
    EXPECT_THAT(heard, testing::ElementsAre("skipped"));
    EXPECT_TRUE(Blocker(B).TryStartUnlocking());
}

}  // namespace
}  // namespace Fernhollow
