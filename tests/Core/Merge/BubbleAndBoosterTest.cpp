/*
 * Checks the extras that a merge can leave behind, bubbles and coins, and the boosters that act on
 * the item they are dropped on. The bubble tests fill the board so that the extra can land on one
 * known cell, then let the bubble run out or pay to pop it. The booster tests drop a tool on a
 * target and compare instance counts to see whether it was spent.
 */
#include "Core/Merge/Boosters/MergeItemSplitBehaviour.h"
#include "Core/Merge/Bubbles/MergeCoverBubbleBehaviour.h"
#include "Core/Merge/Selection/MergeItemUIInfoManager.h"
#include "tests/Core/Merge/Support/MergeTest.h"

namespace Fernhollow {
namespace {

constexpr Vec2Int Start{0, 0}, Target{3, 3};

class BubbleTest : public MergeTest {
protected:
    /// Leaves room for the copy only where the dragged item was.
    void MergeShells(const std::string& item) {
        Begin();
        // Both items go down before Fill takes the remaining cells; the merge then empties Start,
        // the one place left for the extra.
        Put(item, Start);
        Put(item, Target);
        Fill("key_1");
        Drop(Start, Target);
    }

    MergeCoverBubbleBehaviour& Bubble() {
        // Start must hold a bubbled item, as the result is dereferenced without a check.
        return *MergeCoverBubbleBehaviour::Around(At<MergeItemBaseBehaviour>(Start));
    }
};

TEST_F(BubbleTest, CountsDownAcrossARestartAndBurstsWithoutFillingAQuest) {
    MergeShells("shell_1");
    EXPECT_EQ(NameAt(Start), "shell_2+bubble");
    Order({Some(2, "shell_2")});
    Reload(57);
    EXPECT_EQ(Bubble().GetSkipPrice()->amount, 11);

    MainBoard().DisableBehaviours();
    // 57 and 64 seconds make 121, past the end of the bubble, yet it must not burst while the
    // board is hidden. It does so within the frames after the board is enabled.
    Pass(64);
    EXPECT_EQ(NameAt(Start), "shell_2+bubble");
    MainBoard().EnableBehaviours();
    Frames();
    EXPECT_EQ(NameAt(Start), "coin_1");
    EXPECT_TRUE(heard.empty());
}

TEST_F(BubbleTest, IsPoppedOnceAndOnlyForItsPrice) {
    MergeShells("shell_1");
    Screen().SetSelectedItem(&At(Start));
    EXPECT_EQ(Screen().ItemDescription(), "afloat");
    MergeItemActionModel& action = *Get<MergeItemUIInfoManager>().GetAction(At(Start));

    // A reference into the model's settings, so each assignment changes what the same action asks
    // for on its next press.
    auto& price = Model("shell_2").GetSettings<MergeItemBaseSettings>()->buyPrice;
    // Neither a missing price nor one above the balance of 95 crystals may pop the bubble.
    for (const Ref<QuestElement>& unpayable : {Ref<QuestElement>(), Amount(96, Crystals)}) {
        price = unpayable;
        action.InvokeAction();
        EXPECT_EQ(NameAt(Start), "shell_2+bubble");
    }
    price = Amount(20, Crystals);
    action.InvokeAction();
    // The second press must not charge again: 95 less 20 leaves 75. The wait after it shows that a
    // popped bubble no longer bursts.
    action.InvokeAction();
    Pass(121);
    EXPECT_EQ(NameAt(Start), "shell_2");
    EXPECT_EQ(Balance(Crystals), 75);
    EXPECT_EQ(Model("shell_2").InstancesCount(), 2);
}

TEST_F(BubbleTest, AnExtraItemLandsBesideTheResultAndIsCollected) {
    MergeShells("shell_2");
    EXPECT_EQ(NameAt(Start), "coin_1");
    Tap(Start);
    EXPECT_EQ(NameAt(Start), "");
    EXPECT_EQ(Balance(Coins), 16);
}

using BoosterTest = MergeTest;

TEST_F(BoosterTest, IsUsedUpOnlyWhereItApplies) {
    Begin();
    struct Case {
        std::string booster, target;
        Names covers;
        std::string result;
        int count = 0;
    };
    // Rows without a result and count are those where the booster must not apply: the target stays
    // and the booster is kept. An axe_1 on leaf_2 counts 2 because it leaves two leaf_1.
    for (const auto& [booster, target, covers, result, count] : std::vector<Case>{
             {"wand_1", "leaf_3", {}, "leaf_4", 1},
             {"wand_1", "leaf_1", {"cobweb"}, "leaf_2", 1},
             {"wand_1", "leaf_4"},
             {"wand_1", "key_1"},
             {"wand_1", "shell_2"},
             {"wand_1", "leaf_1", {"crate"}},
             {"axe_1", "leaf_2", {}, "leaf_1", 2},
             {"axe_1", "leaf_1"},
             {"axe_1", "leaf_2", {"cobweb"}},
             {"pot_1", "leaf_1", {}, "shell_1", 1},
             {"pot_1", "leaf_2"},
             {"pot_1", "leaf_1", {"bubble"}},
         }) {
        SCOPED_TRACE(booster + " on " + target);
        MainBoard().ClearAllFilledCells("Test");
        Put(booster, Start);
        Put(target, Target, covers);
        Drop(Start, Target);
        EXPECT_EQ(At(Target).model->ID, count ? result : target);
        EXPECT_EQ(Count(result), count);
        EXPECT_EQ(Model(booster).InstancesCount(), count ? 0 : 1);
        EXPECT_EQ(Model(target).InstancesCount(), count ? 0 : 1);
    }
}

TEST_F(BoosterTest, TheSplitToolSpendsAndPoolsItsCharges) {
    Begin();
    Put("shears_1", Start);
    Put("leaf_3", Target);
    Put("shears_1", {3, 0});
    Fill("key_1");
    // A split needs one free cell besides the tool's own, so on a full board nothing happens.
    Drop(Start, Target);
    EXPECT_EQ(NameAt(Target), "leaf_3");

    Items().DestroyItem(At({1, 1}), "Test");
    // The tool takes the target's cell; one half goes to the cell it came from, the other to the
    // freed (1, 1).
    Drop(Start, Target);
    EXPECT_EQ(NameAt(Start), "leaf_2");
    EXPECT_EQ(NameAt({1, 1}), "leaf_2");
    Reload();
    EXPECT_EQ(Get<MergeItemUIInfoManager>().GetAction(At(Target))->Text(), "1");

    // The used shears bring their 1 remaining charge to the 2 of the fresh ones, which makes 3.
    Drop(Target, {3, 0});
    EXPECT_EQ(At<MergeItemSplitBehaviour>({3, 0}).charges, 3);
    // Set to its last charge, so the next split also removes the tool.
    At<MergeItemSplitBehaviour>({3, 0}).charges = 1;
    Drop({3, 0}, Start);
    EXPECT_EQ(Count("leaf_1"), 2);
    EXPECT_EQ(Model("shears_1").InstancesCount(), 0);
}

}  // namespace
}  // namespace Fernhollow
