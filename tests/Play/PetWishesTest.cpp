/*
 * Follows one pet through its whole life without the screen: it gets a room, has its wishes
 * granted, collects its gifts, evolves three times and leaves. The list of wishes is held by
 * reference throughout, so the same list must refill after an evolution and be empty once the pet
 * has moved out.
 */
#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Customizations/Rewards/CustomizationQuestElements.h"
#include "Core/Pets/PetsManager.h"
#include "Engine/Object/Lists.h"
#include "General/Quests/IQuestIconHolder.h"
#include "Submodule/Pets.Quests/PetsQuestsSource.h"
#include "Submodule/PetsInSlots/PetsInSlotsManager.h"
#include "tests/Play/Support/PlayTest.h"

namespace Fernhollow {

namespace {

using PetWishesTest = PlayTest;

TEST_F(PetWishesTest, ANewPetAsksForFlowersAndItsWishesLastUntilItIsGrown) {
    options.sandbox = true;
    Start();
    auto& pets = Get<PetsManager>();
    Get<PetsInSlotsManager>().AddPetToSlot("room_moss", "mossling");
    Get<PetsCustomizationsManager>().AddPet("mossling");
    Pet& pet = *pets.GetPetByID("mossling");
    const PetQuestModels& wishes = *Get<PetsQuestsSource>().TryGetQuestsForPet("mossling");
    for (const auto& wish : wishes) EXPECT_THAT(wish->RequiresItems(), testing::StartsWith("flower_"));

    for (int level = 0; level < 3; ++level) {
        ASSERT_EQ(CountOf(wishes), pet.Evolution().MaxQuestsCount());
        // Grants the first wish until none is left. The limit of 20 ends the test if the list
        // keeps refilling.
        for (int granted = 0; !wishes.empty(); ++granted) {
            ASSERT_LT(granted, 20);
            ASSERT_TRUE(Get<QuestsManager>().TryCompleteQuest(*wishes.front()->Quest, "Test", true));
            // A gift can become due between two wishes, so it is collected inside the loop and not
            // after it.
            if (pet.IsReadyToGetReward()) pets.GetRewards(pet);
        }
        ASSERT_TRUE(pet.IsReadyToEvolute());
        pet.Evolve();
    }
    // The hat is never added directly; it has to come from the gifts collected above.
    EXPECT_GT(Get<PetsCustomizationsManager>().ItemAmount("hat_acorn"), 0);
    EXPECT_TRUE(Get<IQuestIconHolder>().GetIconByQuestElement(New<RoomCustomizationQuestElement>("rug_star", 1)));

    Get<PetsInSlotsManager>().RemovePetFromSlot("mossling");
    EXPECT_TRUE(wishes.empty());
}

}  // namespace

}  // namespace Fernhollow
