/*
 * Plays the order flow of `BrookQuestsManager` on the test board: quest chains, level gates, saved
 * orders and the additional quests that an item can bring. A test starts with one of the two
 * `BeginWith` helpers, which write the settings and begin the game, and then completes quests,
 * changes the level or restarts. The outcome is read from the active orders and, for damaged
 * saves, from the logged errors.
 */
#include "Submodule/Brook.Quests/Data/QuestPersons.h"
#include "tests/Submodule/Brook.Quests/QuestBoardTest.h"

namespace Fernhollow {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FlowTest : public QuestBoardTest {
protected:
    // Chain `one` runs from a to b to gate and back to a, so a finished quest is named as a next
    // one. The gate asks for level 3 and has a reward but no requirements. Chain `three` starts at
    // level 3.
    void Prepare() override {
        AddContent("settings/chains", R"(
leaf: &leaf [{ __type: MergeItemQuestElement, entityModel: leaf_2, amount: 1 }]
pay: &pay [{ __type: ResourceQuestElement, type: Coins, amount: 5 }]
data: &data { __type: BrookQuestData, PersonID: Brook/QuestPerson.Mr.Pudloe }
assets:
  one:
    { __type: BrookQuestChain, ID: one, RequiredLevel: 1, StartedQuestIDs: [a], Quests: [
      { ID: a, requires: *leaf, Data: { <<: *data, NextQuestIDs: [b] } },
      { ID: b, requires: *leaf, Data: { <<: *data, NextQuestIDs: [gate] } },
      { ID: gate, rewards: *pay, Data: { <<: *data, RequiredLevel: 3, NextQuestIDs: [a] } }] }
  three:
    { __type: BrookQuestChain, ID: three, RequiredLevel: 3, StartedQuestIDs: [c],
      Quests: [{ ID: c, requires: *leaf, Data: *data }] })");
        QuestBoardTest::Prepare();
    }

    void BeginWithChains() {
        flowSettings = "QuestChains: [one, three]";
        Begin();
    }

    void BeginWithAdditionalQuests() {
        flowSettings = R"(
AdditionalQuestsSettings:
  PlayerLevel: 2
  AdditionalQuests:
    - { ID: favour, Requires: [{ entityModel: leaf_2, amount: 1 }], InstrumentsRewards: [[1, { amount: 1 }]] }
    - ID: worthless
      Requires: [{ entityModel: leaf_2, amount: 1 }]
      InstrumentsRewards: [[1, { amount: 1 }]]
      ResourcesRewards: [[1, { type: Coins, amount: 0 }]]
    - ID: paid
      Requires: [{ entityModel: leaf_2, amount: 1 }, { entityModel: leaf_2, amount: 1 }]
      ResourcesRewards: [[0, { type: Coins, amount: 7 }]])";
        Begin();
        SetPlayerLevel(2);
    }

    /// Quits, and changes a text in the saved quests before the next start.
    void ReloadWith(const std::string& sound, const std::string& damaged) {
        Reload();
        std::string save = ReadSave("QuestsSaveData");
        Restart();
        // The text is written after `Restart` and before `Begin`, so that `Begin` loads the
        // changed save. `sound` must occur in it, or `replace` throws, and only the first
        // occurrence changes.
        WriteSave("QuestsSaveData", save.replace(save.find(sound), sound.size(), damaged));
        Begin();
    }
};

TEST_F(FlowTest, AGateOutlastsARestartAndLeavesUnpaidAtItsLevel) {
    BeginWithChains();
    Complete("a");
    EXPECT_THAT(OrderIDs(), ElementsAre("b"));
    Complete("b");
    Reload();
    EXPECT_THAT(OrderIDs(), ElementsAre("gate"));
    EXPECT_EQ(BoardQuests::DataOf(*Orders()[0])->PersonID, QuestPersons::Torvin);

    SetPlayerLevel(2);
    EXPECT_THAT(OrderIDs(), ElementsAre("gate"));
    // The level goes from 2 straight to 4, past the gate's 3. The gate leaves without counting as
    // completed, hence the 2 below, and chain `three` starts.
    SetPlayerLevel(4);
    EXPECT_THAT(OrderIDs(), ElementsAre("c"));
    EXPECT_EQ(Get<BrookQuestsManager>().CompletedQuestsCount(), 2);
    Reload();
    EXPECT_THAT(ReadSave("BrookQuestsManagerSave"), HasSubstr("three"));
    EXPECT_THAT(OrderIDs(), ElementsAre("c"));
}

TEST_F(FlowTest, AnOpenGateIsNeverShownAndAChainStartsOnce) {
    BeginWithChains();
    SetPlayerLevel(3);
    // At level 3 the gate is already open, so completing b passes over it to a, which is finished
    // and is not dealt again.
    for (const char* id : {"a", "b", "c"}) Complete(id);
    EXPECT_THAT(OrderIDs(), IsEmpty());
    Reload();
    EXPECT_THAT(OrderIDs(), IsEmpty());
}

TEST_F(FlowTest, ADamagedGiverLoadsAsNobody) {
    BeginWithChains();
    ReloadWith(":delimiter:", "");
    ASSERT_THAT(OrderIDs(), ElementsAre("a"));
    EXPECT_EQ(BoardQuests::DataOf(*Orders()[0])->PersonID, MultiEnum::EMPTY);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(FlowTest, DamagedOrdersAreLoggedAndSkipped) {
    BeginWithChains();
    const auto addDamaged = [&](QuestElements price, IQuestData* data) {
        const Ref<Quest> quest = Deal(std::move(price), {});
        quest->Category = BoardQuests::CATEGORY;
        quest->Data = data;
        Quests().AddQuest(*quest);
    };
    addDamaged({Some(1, "leaf_1")}, nullptr);
    addDamaged({Some(1, "cobweb")}, New<BrookQuestData>());
    Reload();
    EXPECT_THAT(OrderIDs(), ElementsAre("a"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged"), HasSubstr("damaged")));
}

TEST_F(FlowTest, AnAdditionalOrderComesOnceASecondAfterItsItemUnlessItsOnlyPayIsNothing) {
    BeginWithAdditionalQuests();
    Put("leaf_1", {0, 0});
    Put("leaf_1", {1, 0});
    // The merge makes one leaf_2 and the next line puts down another. `paid` lists that item twice
    // and can be completed with these two.
    Drop({0, 0}, {1, 0});
    Put("leaf_2", {2, 0});
    RunFor(0.9f);
    EXPECT_THAT(OrderIDs(), IsEmpty());
    RunFor(0.2f);
    ASSERT_THAT(OrderIDs(), ElementsAre("favour", "paid"));
    EXPECT_THAT(Orders()[0]->rewards, IsEmpty());
    EXPECT_TRUE(Orders()[1]->CanBeComplete);

    Complete("paid");
    // A new leaf_2 brings the completed `paid` back, while `favour`, which is still active, is not
    // doubled.
    Put("leaf_2", {3, 0});
    RunFor(1.1f);
    EXPECT_THAT(OrderIDs(), ElementsAre("favour", "paid"));
}

TEST_F(FlowTest, NoAdditionalOrderComesForAnItemThatWentOrBelowTheLevelOrAfterDisposal) {
    BeginWithAdditionalQuests();
    Items().DestroyItem(Put("leaf_2", {0, 0}), "Test");
    RunFor(1.1f);

    SetPlayerLevel(1);
    // The level has to suffice when the item appears. Raising it before the second is up does not
    // bring the order.
    Put("leaf_2", {0, 0});
    SetPlayerLevel(2);
    RunFor(1.1f);

    Put("leaf_2", {1, 0});
    Get<BrookQuestsManager>().Dispose();
    RunFor(1.1f);
    EXPECT_THAT(OrderIDs(), IsEmpty());
}

}  // namespace
}  // namespace Fernhollow
