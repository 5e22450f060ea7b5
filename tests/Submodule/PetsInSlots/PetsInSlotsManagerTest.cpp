/*
 * Covers where pets live: placing, moving and removing them, the events this raises, and the saved
 * list of pet and room pairs. The tests act through the room manager and then compare its view
 * with the pets, the rooms and the save, often after a reload.
 */
#include "tests/Core/Pets/Support/PetsTest.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using PetsInSlotsManagerTest = PetsTest;

TEST_F(PetsInSlotsManagerTest, APetIsOnlyMadeForAnOpenEmptyRoom) {
    Begin();
    Adopt();
    // Den is occupied, vault takes no new pet and the fox already has a home. The single pet
    // counted at the end shows that a refused call doesn't leave a homeless owl behind.
    EXPECT_FALSE(Homes().AddPetToSlot("den", "owl"));
    EXPECT_FALSE(Homes().AddPetToSlot("vault", "owl"));
    EXPECT_FALSE(Homes().AddPetToSlot("nest", "fox"));
    EXPECT_THAT(Pets().Pets(), SizeIs(1));
}

TEST_F(PetsInSlotsManagerTest, APlacedPetIsLinkedBeforeItIsWrittenDown) {
    Begin();
    // Holds a reference to the saved list itself, so each note shows its size at the moment of the
    // event.
    const auto& record = Get<SaveManager>().Get<PetsInSlotSaveData>().PetsInSlots;
    Names heard;
    const auto note = [&](const std::string& what) { heard.push_back(what + " " + std::to_string(record.size())); };
    Pets().OnPetAdded.Add(this, [&](Pet&) { note("pet"); });
    Homes().OnPetAdded.Add(this, [&](PetInSlot& entry) { note("in " + entry.SlotID); });
    Homes().OnChanged.Add(this, [&] { note("changed"); });
    Adopt();
    // All three events come before the pet is recorded. A listener can use the link between pet
    // and room but won't find the pet in the save data yet.
    EXPECT_THAT(heard, ElementsAre("pet 0", "in den 0", "changed 0"));
    EXPECT_THAT(record, SizeIs(1));
    EXPECT_TRUE(Homes().Dirty());
}

TEST_F(PetsInSlotsManagerTest, MovesAndDeparturesSurviveARestart) {
    Begin();
    Adopt();
    Adopt("owl", "nest");
    // The owl lives in nest, so this move does nothing and the fox stays in den. Otherwise the
    // next move would carry the owl into vault.
    Homes().MovePetBetweenSlots("den", "nest");
    std::string left;
    Homes().OnPetMoved.Add(this, [&](const std::string& from, PetInSlot&) { left = from; });
    // Passes the entry's own SlotID, the very value the move changes. The event must still name
    // den as the room that was left.
    Homes().MovePetBetweenSlots(Homes().BySlotID("den")->SlotID, "vault");
    EXPECT_EQ(left, "den");
    Homes().RemovePetFromSlot("owl");
    Reload();
    EXPECT_THAT(Pets().Pets(), SizeIs(1));
    EXPECT_EQ(Homes().BySlotID("vault")->PetID(), "fox");
    EXPECT_TRUE(Rooms().GetSlotByID("den")->IsEmpty());
    EXPECT_TRUE(Rooms().GetSlotByID("nest")->IsEmpty());
}

TEST_F(PetsInSlotsManagerTest, APetSavedInTwoRoomsLivesInTheFirst) {
    Begin();
    Adopt();
    // Adds a second saved entry for the fox, behind the one for den. The reload logs one error and
    // keeps the first.
    Get<SaveManager>().Get<PetsInSlotSaveData>().PetsInSlots.push_back({"nest", "fox"});
    Reload();
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_TRUE(Homes().BySlotID("den"));
    EXPECT_FALSE(Homes().BySlotID("nest"));
    Homes().RemovePetFromSlot("fox");
    // An empty list after one removal shows that the duplicate left the save data as well.
    EXPECT_THAT(Get<SaveManager>().Get<PetsInSlotSaveData>().PetsInSlots, IsEmpty());
}

}  // namespace

}  // namespace Fernhollow
