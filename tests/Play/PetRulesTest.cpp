/*
 * Checks rules of pet care by calling the managers directly: how gifts and delayed rewards are
 * paid, how mood fades with time, and what happens when a room level is too expensive. Balances
 * are set to zero first, so that the coins seen afterwards come from the step under test.
 */
#include "Core/Pets/Model/PetDemand.h"
#include "Core/Pets/PetsManager.h"
#include "Core/Pets/Settings/DemandSettings.h"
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
    // The delayed reward is 1000 coins, so a sum between 0 and 1000 shows that only gifts were
    // paid. The second request adds the 1000 and the third adds nothing.
    EXPECT_TRUE(gifts > 0 && gifts < 1000) << gifts;
    ask();
    ask();
    EXPECT_EQ(Balance(Coins), gifts + 1000);

    EXPECT_EQ(callbacks, 0);
    // Callbacks wait until a reward is reported as given. Two reports release two of them.
    Get<RewardsManager>().OnRewardGived();
    Get<RewardsManager>().OnRewardGived();
    EXPECT_EQ(callbacks, 2);
}

TEST_F(PetRulesTest, AFedPetStaysHappyForTwoHoursAndIsNotSadForSeven) {
    Start();
    Get<PetsInSlotsManager>().AddPetToSlot("room_moss", "mossling");
    const Pet& pet = *Get<PetsManager>().GetPetByID("mossling");
    // Fills each demand to its maximum, so the mood starts at its best and only time can lower it.
    for (PetDemand* demand : pet.Demands()) demand->SetPoints(demand->Settings().MaxPoints);
    ASSERT_EQ(pet.MoodIdx(), 2);

    // Seconds since it was fed, and its mood then: 2 happy, 1 calm, 0 sad. The time passes while the game is away.
    const std::vector<std::pair<int, int>> moods = {{7140, 2}, {7800, 1}, {27000, 1}, {28000, 0}};
    int passed = 0;
    for (const auto& [seconds, mood] : moods) {
        // The clock moves by the difference from the last check: 7140 first, then 660 to reach
        // 7800. The times lie on either side of each mood change.
        Run("blur\nclock +" + std::to_string(seconds - passed) + "\nfocus\nwait 0.1");
        passed = seconds;
        EXPECT_EQ(pet.MoodIdx(), mood) << seconds << " seconds after it was fed";
    }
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
