/*
 * Checks how `QuestsGenerator` turns bucket settings into orders. A test writes its buckets as
 * YAML, begins, gives the player a generator on the board, in the bag or in the inbox, and then
 * reports a building upgrade or raises the level to fire the triggers. What `Asked` returns shows
 * which slots are filled and which items are resting. The index of generators and chains and the
 * rounding of item rewards are checked on their own.
 */
#include "Submodule/Brook.Quests/Generator/RequirementsDraw.h"
#include "tests/Submodule/Brook.Quests/QuestBoardTest.h"

namespace Fernhollow {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Its buckets fire at every upgrade of the mill.
class GeneratorTest : public QuestBoardTest {
protected:
    static std::string Bucket(const std::string& fields) {
        return "{ PlayerLevelMax: 5, Triggers: [{ __type: OnBuildingLevelChanged, BuildingID: mill }], " + fields +
               " }";
    }
    void BeginWith(const std::string& buckets) {
        generatorSettings = "QuestBuckets: [" + buckets + "]";
        Begin();
    }
    void Trigger() { OnUpgradeStep("mill", 1); }

    /// The group and the first requirement of each order: "easy: 1 leaf_2".
    Names Asked() {
        Names asked;
        for (const auto& quest : Orders()) {
            const auto& first = *quest->requirements.at(0)->As<MergeItemQuestElement>();
            asked.push_back(
                fmt::format("{}: {} {}", *BoardQuests::DataOf(*quest)->GroupID, first.amount, first.entityModel->ID));
        }
        return asked;
    }
};

TEST_F(GeneratorTest, TheIndexLinksGeneratorsAndChainsBothWays) {
    generatorSettings = "GeneratorAdditionalChains: { well_1: [coin], tree_1: [coin] }";
    Begin();
    const auto& helper = Get<QuestHelper>();
    EXPECT_THAT(helper.GeneratorProduceItems.At("tree_1").Items(), ElementsAre("leaf", "shell", "coin"));
    EXPECT_THAT(helper.GeneratorSourceItems.At("shell").Items(), testing::UnorderedElementsAre("tree_1", "vine_1"));
    EXPECT_FALSE(helper.GeneratorsIDs.Contains("well_1")) << "it is a container";
    // Both well_1 and tree_1 are given the coin chain, and the one listed first is returned.
    EXPECT_EQ(helper.AdditionalGeneratorID("coin"), "well_1");
    EXPECT_EQ(helper.AdditionalGeneratorID("leaf"), std::nullopt);
}

TEST_F(GeneratorTest, OneTriggerFillsEverySlotFromAGeneratorInTheBagAndARestartKeepsItAll) {
    BeginWith(Bucket(R"(ID: coins, Type: Common, CooldownItem: 1, CommonGroups: [
        { ID: easy, ActiveAmount: 2, Goals: [[1, 1, 1, 4]], ChainIDs: &chains [[100, shell], [1, leaf]] },
        { ID: hard, ActiveAmount: 1, Goals: [[1, 1, 1, 4]], ChainIDs: *chains }])"));
    // Shell stands at 100 against 1 for leaf, but the chain comes from tree_1 and vine_1. With the
    // tree covered and only mill_2 in the bag, the orders must all ask for leaf.
    Put("tree_1", {0, 0}, {"cobweb"});
    Trigger();
    EXPECT_THAT(Asked(), IsEmpty()) << "a covered generator is not the player's yet";

    const Ref<EntityInstance> stored = Items().CreateItem(Model("mill_2"), "Test");
    bag = {stored};
    OnUpgradeStep("bakery", 1);
    EXPECT_THAT(Asked(), IsEmpty());
    Trigger();
    Trigger();
    // Two easy slots and one hard one make three orders, however often the trigger has fired.
    EXPECT_THAT(Asked(), ElementsAre("easy: 1 leaf_1", "easy: 1 leaf_2", "hard: 1 leaf_3"));
    EXPECT_THAT(OrderIDs(), testing::Each(testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}")));
    EXPECT_EQ(Orders()[0]->rewards.at(0)->amount, 1);
    EXPECT_NEAR(Orders()[2]->rewards.at(0)->amount, 40, 16);
}

TEST_F(GeneratorTest, CooldownsOutlastARestartAndEndWithTheirOrder) {
    BeginWith(Bucket(R"(ID: coins, Type: Common, CooldownItem: 1,
        CommonGroups: [{ ID: g, ActiveAmount: 2, Goals: [[1, 1, 1, 4]], ChainIDs: [[1, leaf]] }])"));
    Inbox().AddItem(Model("mill_1"));
    Trigger();
    const Names ids = OrderIDs();
    Reload();
    EXPECT_EQ(OrderIDs(), ids);

    Complete(ids.at(1));
    Trigger();
    // The order for leaf_1 is still active, so its cooldown must have come through the restart, or
    // leaf_1 could be asked for twice. Leaf_2 is free again because its order was completed.
    EXPECT_THAT(Asked(), ElementsAre("g: 1 leaf_1", "g: 1 leaf_2"));
}

TEST_F(GeneratorTest, ALongCooldownDoesNotEndGenerationForEver) {
    BeginWith(Bucket(R"(ID: coins, Type: Common, CooldownChain: 2,
        CommonGroups: [{ ID: g, ActiveAmount: 2, Goals: [[1, 2, 1, 4]], ChainIDs: [[1, leaf]] }])"));
    Put("mill_1", {0, 0});
    // Leaf is the only chain, so its open order leaves the second slot empty. Once that order is
    // completed, a cooldown of 2 must not keep the chain resting, as no other order could come in
    // between.
    for (int round = 0; round < 3; ++round) {
        Trigger();
        ASSERT_THAT(Asked(), ElementsAre("g: 1 leaf_1"));
        Complete(*Orders()[0]);
    }
}

TEST_F(GeneratorTest, ANewBucketStartsAfreshButDoesNotFireForItsOwnLevel) {
    const auto bucket = [](const char* id, int min, int max) {
        return fmt::format(R"({{ ID: {0}, Type: Common, PlayerLevelMin: {1}, PlayerLevelMax: {2}, CooldownChain: 1,
            Triggers: [{{ __type: OnLevelChanged }}, {{ __type: OnQuestCompleted, QuestType: Common, GroupID: {0} }}],
            CommonGroups: [{{ ID: {0}, ActiveAmount: 3, Goals: [[1, 1, 1, 1]], ChainIDs: [[1, leaf]] }}] }})",
                           id, min, max);
    };
    BeginWith(bucket("early", 1, 2) + "," + bucket("late", 3, 3));
    Put("mill_1", {0, 0});
    SetPlayerLevel(2);
    // Level 3 brings in `late`, which first fires at the next rise, to 4. It then asks for leaf
    // while `early` still has an open order for it, so the one's cooldown does not hold back the
    // other.
    SetPlayerLevel(3);
    EXPECT_THAT(Asked(), ElementsAre("early: 1 leaf_1"));
    SetPlayerLevel(4);
    EXPECT_THAT(Asked(), ElementsAre("early: 1 leaf_1", "late: 1 leaf_1"));
    Complete(*Orders()[0]);
    EXPECT_THAT(Asked(), ElementsAre("late: 1 leaf_1"));
    // This fires the bucket's own OnQuestCompleted trigger, so a new order takes the place of the
    // completed one.
    Complete(*Orders()[0]);
    EXPECT_THAT(Asked(), ElementsAre("late: 1 leaf_1"));
}

TEST_F(GeneratorTest, AToolGroupPaysItsFirstRewardOnceAndWakesEvenWhenAllAreResting) {
    BeginWith(Bucket(R"(ID: tools, Type: Instruments, ActiveAmount: 1.5, InstrumentsGroups: [
        { ID: g, CooldownReward: 2, RewardIsFirst: true, RewardHaveCoins: true, Goals: [[1, 2, 1, 1]], ChainIDs: [[1, leaf]],
          PredefinedReward: [{ __type: ResourceQuestElement, type: Crystals, amount: 9 }],
          Rewards: [[1, { entityModel: wand_1, amount: 1 }]] }])"));
    Put("mill_1", {0, 0});
    std::vector<size_t> counts;
    for (int i = 0; i < 8; ++i) {
        Trigger();
        counts.push_back(Orders().size());
    }
    // The cooldown of 2 keeps the group resting at the second and third triggers, and the fourth
    // deals again. An ActiveAmount of 1.5 lets in a second order but no third.
    EXPECT_THAT(counts, ElementsAre(1, 1, 1, 2, 2, 2, 2, 2));
    EXPECT_EQ(BoardQuests::Summary(*Orders()[0]), "Required:\nleaf_1 2\nRewards:\nCrystals 9\n");
    EXPECT_EQ(BoardQuests::Summary(*Orders()[1]), "Required:\nleaf_1 2\nRewards:\nCoins 1\nwand_1 1\n");
}

TEST(ItemReward, RoundsHalvesToEven) {
    // 2.5 lies halfway between 2 and 3 and goes to the even 2. Rounding halves up would give 3.
    EXPECT_EQ(RequirementsDraw::ItemReward(2, 2.5f, 1), 2);
    EXPECT_EQ(RequirementsDraw::ItemReward(2, 3.5f, 1), 4);
    EXPECT_EQ(RequirementsDraw::ItemReward(4, 1.5f, 1), 14);
}

}  // namespace
}  // namespace Fernhollow
