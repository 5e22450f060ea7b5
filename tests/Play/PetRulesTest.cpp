#include "Core/Pets/PetsManager.h"
#include "Core/Slots/SlotsManager.h"
#include "Game/Pets/Rewards/DelayedRewardsManager.h"
#include "Game/Pets/Rewards/GivePetRewardsCommand.h"
#include "Game/Rewards/RewardsManager.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "Modules/Tools/Commands/ICommandLocator.h"
#include "Submodule/PetsInSlots/PetsInSlotsManager.h"
#include "tests/Play/Support/PlayTest.h"

namespace Fernhollow {
namespace {

using enum GameResourceType;

class PetRulesTest : public PlayTest {
protected:
    PetRulesTest() { options.sandbox = true; }
};

TEST_F(PetRulesTest, APetPaysItsGiftsFirstAndItsDelayedRewardsNextTime) {
    Start();
    Get<PetsInSlotsManager>().AddPetToSlot("room_moss", "mossling");
    Get<PetsManager>().AddEvolutionPoints("mossling", 99, false);
    Get<DelayedRewardsManager>().AddRewards("mossling", {New<ResourceQuestElement>(Coins, 1000)});
    SetBalance(Coins, 0);
    Restart();

    int callbacks = 0;
    const auto ask = [&] {
        Get<ICommandLocator>().Execute(*New<GivePetRewardsCommand>("mossling", [&] { ++callbacks; }));
    };
    ask();
    const int gifts = Balance(Coins);
    EXPECT_TRUE(gifts > 0 && gifts < 1000) << gifts;
    ask();
    ask();
    EXPECT_EQ(Balance(Coins), gifts + 1000);

    EXPECT_EQ(callbacks, 0);
    Get<RewardsManager>().OnRewardGived();
    Get<RewardsManager>().OnRewardGived();
    EXPECT_EQ(callbacks, 2);
}

TEST_F(PetRulesTest, ARoomLevelThatCannotBePaidOpensAWindow) {
    Start();
    SetBalance(Coins, 0);
    EXPECT_FALSE(Get<SlotsManager>().PurchaseLevelUp("room_moss"));
    Run("wait 1");
    EXPECT_THAT(State().windows, testing::ElementsAre("NoCurrency"));
}

}  // namespace

}  // namespace Fernhollow
