/*
 * Checks how prestige points are collected from items, pets and rooms, and which items still have
 * points to give. The fixture supplies a small catalogue of two pets sharing one room, and binds
 * the real customization managers and prestige manager on top of the pets setup. Tests give or
 * collect items, move pets in and out, and compare the totals with the catalogue's numbers.
 */
#include "Core/Customizations/ICustomizationMediator.h"
#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Customizations/RoomsCustomizationsManager.h"
#include "Prestige/PrestigeManager.h"
#include "tests/Core/Pets/Support/PetsTest.h"

namespace Fernhollow {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// The fixture is itself the mediator bound in the container, so its empty callback stands in for
// the game's screens.
class PrestigeManagerTest : public PetsTest, public ICustomizationMediator {
protected:
    void Prepare() override {
        PetsTest::Prepare();
        // The values are chosen so that sums can be told apart: fox 10, cap 3, bow 1, mat 4, and
        // owl 100, which would stand out at once if it were counted too early.
        AddContent("settings/test_wardrobe", R"(
assets:
  fox_wardrobe:
    __type: PetCustomizationSettings
    ID: fox
    RoomID: den
    Prestige: 10
    SlotSettings:
      - { SlotType: Slot.Hat, _items: [{ ID: cap, _prestige: 3 }] }
      - { SlotType: Slot.Neck, _items: [{ ID: bow, _prestige: 1 }] }
  owl_wardrobe: { __type: PetCustomizationSettings, ID: owl, RoomID: den, Prestige: 100 }
  den_decor:
    __type: RoomCustomizationSettings
    _id: den
    _slotSettings: [{ SlotType: Slot.Rug, _items: [{ ID: mat, _prestige: 4 }] }])");
        AddSettings("CustomizationsSettings",
                    "{ PetsCustomizations: [fox_wardrobe, owl_wardrobe], RoomsCustomizations: [den_decor] }");
    }

    void Install(DiContainer& container) override {
        PetsTest::Install(container);
        container.BindInstance(*this).As<ICustomizationMediator>();
        container.Bind<PetsCustomizationsManager>().AsSelf().AsInterfaces();
        container.Bind<RoomsCustomizationsManager>().AsSelf().AsInterfaces();
        container.Bind<PrestigeManager>().AsSelf().AsInterfaces();
    }

    void PetAddedToCustomization() override {}

    PrestigeManager& Prestige() { return Get<PrestigeManager>(); }
    PetsCustomizationsManager& Wardrobe() { return Get<PetsCustomizationsManager>(); }
};

TEST_F(PrestigeManagerTest, ItemsCountAtOnceAndAPetItselfWhenItHasMovedOut) {
    Begin();
    Wardrobe().AddPet("fox");
    Adopt();
    EXPECT_EQ(Prestige().PrestigePoints(), 0);
    // Collecting the same item twice counts once, so the total is 3 and not 6.
    Prestige().CollectPetItemPrestige("cap");
    Prestige().CollectPetItemPrestige("cap");
    EXPECT_EQ(Prestige().PrestigePoints(), 3);
    Homes().RemovePetFromSlot("fox");
    // Fox's own 10 joins the cap's 3 only after it leaves its slot. At five points a star, 13
    // makes 2 stars.
    EXPECT_EQ(Prestige().PrestigePoints(), 13);
    EXPECT_EQ(Prestige().PrestigeStars(), 2);

    Adopt("owl");
    Prestige().CollectRoomItemPrestige("mat");
    Reload();
    // Owl still lives in its slot, so its 100 is left out and only the mat of its room counts.
    EXPECT_EQ(Prestige().GetPrestigeByPet("owl"), 4);
    // Both pets name den as their room, so the mat's 4 counts under each of them: 13 + 4 for fox
    // and 4 for owl, 21 in all, also after a reload.
    EXPECT_EQ(Prestige().PrestigePoints(), 13 + 4 + 4);
}

TEST_F(PrestigeManagerTest, WhatIsLeftToCollectIsFoundBySlotAndWearer) {
    Begin();
    for (const char* item : {"cap", "cap", "bow"}) Wardrobe().GiveItem(item);
    const MultiEnum hat("Slot", "Hat");
    // Copies are listed separately: two caps and a bow make three, and the hat filter leaves the
    // two caps. An empty slot value does not filter by slot.
    EXPECT_THAT(Prestige().GetPetItemsWithNotCollectedPrestige(), SizeIs(3));
    EXPECT_THAT(Prestige().GetPetItemsWithNotCollectedPrestige(hat, "fox"), SizeIs(2));
    EXPECT_THAT(Prestige().GetPetItemsWithNotCollectedPrestige({}, "owl"), IsEmpty());
    // Collecting one cap clears both copies from the list; the bow is still uncollected but is not
    // a hat.
    Prestige().CollectPetItemPrestige("cap");
    EXPECT_THAT(Prestige().GetPetItemsWithNotCollectedPrestige(hat), IsEmpty());
}

}  // namespace

}  // namespace Fernhollow
