/*
 * Runs the buildings manager on three small buildings and follows their upgrades through payment,
 * refusal, saving and loading. A building has levels, each level has steps, and TryUpgrade() pays
 * for one step; the last step of a level moves the building to the next level. Progress is checked
 * both on the live Building and in the BuildingsSaveData text, with Reload() between them to prove
 * that it survives.
 */
#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Game/Buildings/BuildingsManager.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "tests/Core/Merge/Support/MergeTest.h"

namespace Fernhollow {

namespace {

class Buildings : public MergeTest {
protected:
    void Prepare() override {
        MergeTest::Prepare();
        // Each priced step costs 2 coins. The hut has two steps on level 0 and one on level 1; the
        // empty last level means there is nothing left to build. The tower and shed need player
        // level 2, and the shed's only step has no price.
        AddContent("settings/buildings", R"(
price: &price { requires: [{ __type: ResourceQuestElement, type: Coins, amount: 2 }] }
assets:
  hut:
    __type: BuildingSettings
    ID: hut
    LevelsSettings:
      - Upgrade:
          - *price
          - { <<: *price, rewards: [{ __type: MergeItemQuestElement, entityModel: leaf_2, amount: 1 }] }
      - Upgrade: [*price]
      - {}
  tower: { __type: BuildingSettings, ID: tower, RequiredPlayerLevel: 2, LevelsSettings: [{ Upgrade: [*price] }, {}] }
  shed: { __type: BuildingSettings, ID: shed, RequiredPlayerLevel: 2, LevelsSettings: [{ Upgrade: [{}] }, {}] })");
        AddSettings("BuildingsSettings", R"(
BuildingsSettingsList: [hut, tower, shed]
BuildingsSettingsByID: { hut: hut, tower: tower, shed: shed })");
    }

    void Install(DiContainer& container) override {
        MergeTest::Install(container);
        container.Bind<BuildingsManager>().AsSelf().AsInterfaces();
    }

    BuildingsManager& Village() { return Get<BuildingsManager>(); }
    Building& Named(const std::string& id) { return *Ref<Building>(Village().GetBuildingByID(id)); }
};

TEST_F(Buildings, StepsArePaidInOrderUntilTheBuildingIsFinished) {
    Begin();
    // The item belongs to the second step, yet it is already reported while the first is still to
    // be paid.
    EXPECT_EQ(Named("hut").CurrentMergeItemReward()->entityModel, &Model("leaf_2"));
    EXPECT_TRUE(Village().TryUpgrade("hut"));
    Reload();
    EXPECT_EQ(ReadSave("BuildingsSaveData"), R"({"__type":"BuildingsSaveData","Buildings":[)"
                                             R"({"ID":"hut","Level":0,"UpgradeIdx":1},)"
                                             R"({"ID":"tower","Level":0,"UpgradeIdx":0},)"
                                             R"({"ID":"shed","Level":0,"UpgradeIdx":0}]})");

    std::vector<int> levels;
    Village().OnBuildingUpgraded.Add(this, [&](Building& building, Quest&) { levels.push_back(building.Level()); });
    EXPECT_TRUE(Village().TryUpgrade("hut"));
    EXPECT_TRUE(Village().HasReadyToUpgrade());
    EXPECT_TRUE(Village().TryUpgrade("hut"));
    // The first step only moved UpgradeIdx to 1. The second finished level 0 and the third
    // finished level 1, hence 1 and then 2. Three steps at 2 coins use up the 6 coins of the
    // start.
    EXPECT_EQ(levels, (std::vector{1, 2}));
    EXPECT_EQ(Balance(Coins), 0);

    // With the price in hand again, a refusal can only come from the hut being finished.
    Resources().AddResource(Coins, 2, "Test");
    EXPECT_FALSE(Village().HasReadyToUpgrade());
    EXPECT_FALSE(Village().TryUpgrade("hut"));
    EXPECT_FALSE(Named("hut").CurrentQuest().HasRequires());
}

TEST_F(Buildings, AStepIsRefusedWhenUnknownLockedFreeOrTooDear) {
    Begin();
    EXPECT_FALSE(Village().TryUpgrade("castle"));
    EXPECT_FALSE(Village().TryUpgrade("tower"));
    SetPlayerLevel(2);
    // The shed is unlocked by now, so it is refused for having no price to pay.
    EXPECT_FALSE(Village().TryUpgrade("shed"));
    // Leaves 1 of the 6 coins, so the unlocked tower at 2 coins is too dear, and the refusal must
    // not take that coin.
    Resources().AddResource(Coins, -5, "Test");
    EXPECT_FALSE(Village().TryUpgrade("tower"));
    EXPECT_EQ(Balance(Coins), 1);
}

TEST_F(Buildings, ADamagedRecordIsClampedAndLosesNothing) {
    // The first hut record is pulled into range: level -3 becomes 0, and step 9 becomes 1, the
    // last of two. The second hut record and the null are passed over. The tower's level 40
    // becomes 1, its last level.
    WriteSave("BuildingsSaveData",
              R"({"Buildings":[{"ID":"hut","Level":-3,"UpgradeIdx":9},{"ID":"hut","Level":2},null,)"
              R"({"ID":"tower","Level":40},{"ID":"gone","Level":1}]})");
    Begin();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Named("hut").Level(), 0);
    EXPECT_EQ(Named("hut").UpgradeIdx(), 1);
    EXPECT_EQ(Named("tower").Level(), 1);
    Reload();
    EXPECT_EQ(TakeErrors().size(), 1u);
    // The record of a building that is not in the settings is written back in its place, and the
    // shed, which had no record, is added after it.
    EXPECT_NE(ReadSave("BuildingsSaveData").find(R"({"ID":"gone","Level":1,"UpgradeIdx":0},{"ID":"shed")"),
              std::string::npos);
}

}  // namespace

}  // namespace Fernhollow
