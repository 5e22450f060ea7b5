#include "Core/Merge/Generators/GeneratorBehaviour.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Game/Buildings/BuildingsManager.h"
#include "Game/Tutorials/Activities/WindowActivities.h"
#include "Game/Tutorials/Conditions/BuildingCanUpgradeCondition.h"
#include "General/Entities/EntityInstance.h"
#include "General/Tutorials/Activities/TutorialViewActivitySettings.h"
#include "General/Tutorials/TutorialTriggerType.h"
#include "General/Tutorials/TutorialsManager.h"
#include "General/Tutorials/TutorialsSettings.h"
#include "Submodule/MergeTutorial/Activities/SpawnerCooldownActivity.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/UI/HUD/HUDManager.h"
#include "tests/Play/Support/PlayTest.h"

namespace Fernhollow {

namespace {

/// Activities and conditions that need the whole game around them.
class LessonActivitiesTest : public PlayTest {
protected:
    void SetUp() override {
        Start();
        Run("wait 1");
    }

    /// Starts a lesson of one step, which waits for any tap while the activity runs.
    static void Teach(TutorialActivitySettings& activity) {
        const auto anyTap = New<TutorialViewActivitySettings>();
        anyTap->ContinueByAnyClick = true;
        anyTap->IgnoreInitialClickTime = 0.4f;
        const auto step = New<TutorialStepSettings>();
        step->Activities = {anyTap, activity};
        const auto chain = New<TutorialChainSettings>();
        chain->ID = "Lesson";
        chain->Steps = {step};
        Get<AssetsManager>().RequireModuleSettings<TutorialsSettings>().Chains = {chain};
        Get<TutorialsManager>().Load();
        Get<TutorialsManager>().TryStartTutorial(TutorialTriggerType::Any);
    }
};

TEST_F(LessonActivitiesTest, ClosingTheWindowsBringsTheHUDBackEvenWithTheClockSetBack) {
    const HUDType onTheBoard = Get<HUDManager>().CurrentHudState;
    Run("tap name:BagButton\nwait 1");
    ASSERT_NE(Get<HUDManager>().CurrentHudState, onTheBoard);

    Teach(*New<CloseAllWindowOnEndActivitySettings>());
    Run("clock -3600\nwait 1\ntap at:540,960");
    EXPECT_THAT(State().windows, testing::IsEmpty());
    EXPECT_EQ(Get<HUDManager>().CurrentHudState, onTheBoard);
}

TEST_F(LessonActivitiesTest, LosingARechargingGeneratorEndsItsLessonAndGivesTheBoardBack) {
    EntityInstance& basket = Put("basket_2", {3, 3});
    basket.GetBaseBehaviour<GeneratorBehaviour>()->Amount = 1;
    Run("wait 0.5\ntap cell:3,3\ntap cell:3,3");
    Teach(*New<SpawnerCooldownActivitySettings>());
    Run("wait 1");
    ASSERT_TRUE(State().tutorial);

    Get<ItemsManager>().DestroyItem(basket, "Test");
    Run("wait 1\ndrag cell:2,4 cell:3,4");
    EXPECT_FALSE(State().tutorial);
    EXPECT_EQ(NameAt({3, 4}), "flower_2");
}

TEST_F(LessonActivitiesTest, AFinishedBuildingCannotBeUpgraded) {
    const auto settings = New<BuildingCanUpgradeConditionSettings>();
    settings->BuildingID = IDBinding("Building/01_Truck");
    const auto canUpgrade = Get<ConditionBehaviour::Factory>().Create(*settings);
    EXPECT_FALSE(canUpgrade->Check());

    SetBalance(GameResourceType::Coins, 1000);
    EXPECT_TRUE(canUpgrade->Check());
    while (Get<BuildingsManager>().TryUpgrade(settings->BuildingID)) continue;
    EXPECT_FALSE(canUpgrade->Check());
}

}  // namespace

}  // namespace Fernhollow
