/*
 * Checks items that produce other items: generators that answer taps and droppers that spill by
 * themselves, frame by frame. A tap passes only with energy, a charge and a free cell, and a
 * refusal is noted in shortages. Charges come back in timed steps that go on while the game is
 * closed and can be skipped for crystals. Many tests reload midway to show that charges, place in
 * the sequence and recharge are saved.
 */
#include "Core/Merge/Droppers/MergeItemDropperCooldownBehaviour.h"
#include "Core/Merge/Generators/MergeItemSpawnerCooldownBehaviour.h"
#include "Core/Merge/Generators/MergeItemSpawnerCumulativeBehaviour.h"
#include "Engine/System/Time/Clock.h"
#include "tests/Core/Merge/Support/MergeTest.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;

class GeneratorTest : public MergeTest {
protected:
    static constexpr Vec2Int Home{0, 0};

    // Returns a reference, so a test can also set the charges; fetch it again after a reload,
    // which builds the item anew.
    int& Charges() { return At<IMergeItemSpawner>(Home).Amount; }
    MergeItemSpawnerCooldownBehaviour& Recharge() { return At<MergeItemSpawnerCooldownBehaviour>(Home); }

    void NoteItems() {
        Items().OnItemCreatedSource.Add(this, [this](EntityInstance& item, const std::string& reason) {
            heard.push_back(item.model->ID + " " + reason);
        });
    }
};

TEST_F(GeneratorTest, ATapThatCanGiveNothingCostsNothing) {
    Begin();
    Put("tree_1", Home);
    Resources().AddResource(Energy, -99, "Test");
    // One energy is left, so the first tap is paid for and the second is refused without taking a
    // charge.
    Tap(Home, 2);
    EXPECT_EQ(Charges(), 3);
    EXPECT_EQ(Balance(Energy), 0);

    Resources().AddResource(Energy, 5, "Test");
    Fill("key_1");
    Tap(Home);
    // The board is still full, yet the shortage is "charges": they are checked before the space.
    Charges() = 0;
    Tap(Home);
    EXPECT_THAT(shortages, ElementsAre("energy", "space", "charges"));
    EXPECT_EQ(Balance(Energy), 5);
}

TEST_F(GeneratorTest, ASequenceSurvivesARestartAndEndsWithoutRechargingTheDead) {
    Begin();
    Put("mill_1", Home);
    Tap(Home, 2);
    Reload();
    NoteItems();
    Recharge().OnTimerStart.Add(this, [this] { heard.emplace_back("recharging"); });
    Tap(Home, 2);
    // The sequence goes on with its third item after the reload. The fourth uses up the generator,
    // which is replaced by coin_1 without starting a recharge.
    EXPECT_THAT(heard, ElementsAre("leaf_3 Spawner", "leaf_1 Spawner", "coin_1 SpawnerLastSpawn"));
    EXPECT_EQ(NameAt({1, 1}), "leaf_3+cobweb");
    EXPECT_EQ(NameAt(Home), "coin_1");
}

TEST_F(GeneratorTest, ARunningRechargeKeepsItOnTheBoardAlsoAfterARestart) {
    Begin();
    Put("mill_2", Home);
    Reload();
    Tap(Home);
    EXPECT_EQ(NameAt(Home), "mill_2");

    // By now the recharge is over and no longer holds the generator, so the next tap gives its
    // item and coin_1 takes the generator's place.
    Pass(101);
    NoteItems();
    Tap(Home);
    EXPECT_THAT(heard, ElementsAre("leaf_1 Spawner", "coin_1 SpawnerReplase"));
}

TEST_F(GeneratorTest, CatchesUpWholeStepsAndStopsAtItsCapacity) {
    Begin();
    Put("tree_1", Home);
    Tap(Home, 4);
    EXPECT_NEAR((*Recharge().FullRechargeTime() - Clock::UtcNow()).TotalSeconds(), 400, 1);

    Reload(350);
    Frames();
    // The four taps emptied it, and each step adds 2 charges in 100 seconds: 350 seconds hold
    // three whole steps, giving 6. The odd 50 seconds are not credited; the next step starts with
    // its full 100.
    EXPECT_EQ(Charges(), 6);
    EXPECT_NEAR(Recharge().cooldown->Remains(), 100, 1);
    EXPECT_EQ(Balance(Energy), 100);

    Pass(1000);
    // The capacity is 8. Once it is reached there is no cooldown left, hence no end time and
    // nothing to skip.
    EXPECT_EQ(Charges(), 8);
    EXPECT_FALSE(Recharge().cooldown);
    EXPECT_FALSE(Recharge().FullRechargeTime());
    EXPECT_FALSE(Core().OnSkipSpawner(Recharge()));
}

TEST_F(GeneratorTest, ASkipGetsCheaperAndIsSavedWithItsPayment) {
    Begin();
    Put("tree_1", Home);
    EXPECT_EQ(Recharge().GetSkipPrice(), 11);
    Pass(45);
    Resources().AddResource(Crystals, -90, "Test");
    // 5 crystals are too few and 6 are just enough, so 45 seconds have brought the price down from
    // 11 to 6.
    EXPECT_FALSE(Core().OnSkipSpawner(Recharge()));

    Resources().AddResource(Crystals, 1, "Test");
    // Saved before the skip, so the reload shows both the payment and the 2 added charges only if
    // the skip was saved itself.
    Get<SaveManager>().Save();
    EXPECT_TRUE(Core().OnSkipSpawner(Recharge()));
    Reload();
    EXPECT_EQ(Balance(Crystals), 0);
    EXPECT_EQ(Charges(), 6);
}

TEST_F(GeneratorTest, ACumulativeOnePaysEveryTapAndKeepsItsCycle) {
    Begin();
    Put("vine_1", Home);
    Tap(Home);
    Get<SaveManager>().Save();
    Tap(Home);
    // The chain decides what the third tap gives, so it is read before the reload to check that
    // the choice survives.
    const int chain = At<MergeItemSpawnerCumulativeBehaviour>(Home).ChainIdx();
    EXPECT_EQ(MainBoard().FilledCells.size(), 1u);

    Reload();
    Tap(Home);
    EXPECT_EQ(Count(chain == 0 ? "leaf_2" : "shell_1"), 1);
    EXPECT_EQ(Charges(), 1);
    // Three taps at 2 energy each, although only the third gave an item.
    EXPECT_EQ(Balance(Energy), 94);

    Tap(Home, 3);
    EXPECT_EQ(NameAt(Home), "");
}

TEST_F(GeneratorTest, ADropperSpillsAnItemAFrameIntoRoomBesideIt) {
    Begin();
    Put("chest_1", Home);
    Fill("key_1");
    Items().DestroyItem(At({2, 0}), "Test");
    NoteItems();
    Frames(3);
    // Left alone, the dropper uses only cells next to it, and (2, 0) is two away; a tap reaches
    // farther and fills it.
    EXPECT_THAT(heard, ElementsAre());
    Tap(Home);
    EXPECT_EQ(NameAt({2, 0}), "leaf_2");

    Items().DestroyItem(At({1, 1}), "Test");
    Items().DestroyItem(At({1, 0}), "Test");
    // The frame spent dragging drops nothing, so two frames add just one item to the tap's. The
    // third item empties the chest and removes it.
    At<MergeItemBaseBehaviour>(Home).IsDragging = true;
    Frames();
    At<MergeItemBaseBehaviour>(Home).IsDragging = false;
    Frames();
    EXPECT_EQ(heard.size(), 2u);
    Frames();
    EXPECT_THAT(heard, ElementsAre("leaf_2 Dropper", "leaf_2 Dropper", "leaf_1 Dropper"));
    EXPECT_EQ(NameAt(Home), "");
}

TEST_F(GeneratorTest, ARefillKeepsTheDropperAlsoAfterARestart) {
    Begin();
    Put("well_1", Home);
    Reload();
    Frames(2);
    // Two frames give one coin only, as the second has to wait for the refill. The empty dropper
    // stays meanwhile and goes after its last coin.
    EXPECT_EQ(Count("coin_1"), 1);
    EXPECT_EQ(At<MergeItemDropperCooldownBehaviour>(Home).GetSkipPrice(), 3);

    At<MergeItemDropperCooldownBehaviour>(Home).SkipTimer();
    Frames();
    EXPECT_EQ(Count("coin_1"), 2);
    EXPECT_EQ(NameAt(Home), "");
}

}  // namespace
}  // namespace Fernhollow
