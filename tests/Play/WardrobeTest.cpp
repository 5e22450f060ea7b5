#include "Core/Customizations/Catalogue/CustomizationItem.h"
#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Customizations/Rewards/CustomizationQuestElements.h"
#include "Core/Customizations/RoomsCustomizationsManager.h"
#include "Game/Rewards/RewardsManager.h"
#include "Submodule/PetsInSlots/PetsInSlotsManager.h"
#include "Subsystem/Game/GameplayType.h"
#include "Subsystem/Game/IGameStateController.h"
#include "tests/Play/Support/PlayTest.h"

namespace Fernhollow {
namespace {

class Wardrobe : public PlayTest {
protected:
    Wardrobe() {
        options.sandbox = true;
        Start();
        SetBalance(GameResourceType::Coins, 100);
        Run("wait 0.5\ntap name:PetsButton\nwait 1");
    }

    void Adopt() { Run("tap name:Offer/Buy\nwait 1"); }

    template <class Element>
    void Reward(const std::string& itemID) {
        Get<RewardsManager>().GiveRewards({New<Element>(itemID, 1)}, "test");
        Run("wait 3");
    }

    static std::string Worn(const CustomizationsManager& manager, const std::string& wearerID) {
        std::string worn;
        for (const auto& [slot, item] : manager.GetEquippedItems(wearerID)) worn += item ? item->ID : "";
        return worn;
    }
    static std::string OnPet() { return Worn(Get<PetsCustomizationsManager>(), "mossling"); }
    static std::string InRoom() { return Worn(Get<RoomsCustomizationsManager>(), "room_moss"); }
};

TEST_F(Wardrobe, ANewItemOpensTheEditorAndIsWornOnlyOnceApplied) {
    Adopt();
    Reward<PetCustomizationQuestElement>("hat_wizard");
    Run("tap name:List/Scroll/Content/item\nwait 1");
    EXPECT_EQ(OnPet(), "");
    Run("tap name:Editor/Done\nwait 1");
    EXPECT_EQ(OnPet(), "");

    Run("tap name:Editor/Dress\nwait 1");
    Run("tap name:Hat/Choose\nwait 1\ntap name:List/Scroll/Content/item\nwait 1\ntap name:Editor/Apply\nwait 1");
    EXPECT_EQ(OnPet(), "hat_wizard");
    Run("tap name:Editor/Done\nwait 1\ntap name:HUD/Back\nwait 1");
    EXPECT_TRUE(Get<IGameStateController>().CheckGameplayType(GameplayType::MERGE));
}

TEST_F(Wardrobe, ASecondTapWearsAnItemForGood) {
    Adopt();
    Reward<PetCustomizationQuestElement>("neck_bow");
    Run("tap name:List/Scroll/Content/item\nwait 1\ntap name:List/Scroll/Content/item\nwait 1");
    Restart();
    EXPECT_EQ(OnPet(), "neck_bow");
}

TEST_F(Wardrobe, APetThatMovedOutStillHasItsPage) {
    Adopt();
    Get<PetsInSlotsManager>().RemovePetFromSlot("mossling");
    Run("wait 1\ntap name:HUD/Collection\nwait 1\ntap name:Likeness\nwait 1\ntap name:Editor/Dress\nwait 1");
    Run("tap name:Editor/Done\nwait 1\ntap name:Page/Best\nwait 1\ntap name:Page/ToGallery");
}

TEST_F(Wardrobe, AnItemForAMissingPetIsSimplyOwned) {
    Reward<PetCustomizationQuestElement>("hat_wizard");
    Adopt();
    EXPECT_EQ(Get<PetsCustomizationsManager>().Items().size(), 1u);
    EXPECT_EQ(OnPet(), "");
}

TEST_F(Wardrobe, TheGalleryLeadsToAPetsPageAndToARoom) {
    Adopt();
    Reward<RoomCustomizationQuestElement>("rug_star");
    Run("tap name:Editor/Done\nwait 1");
    Reward<PetCustomizationQuestElement>("hat_crown");
    Run("tap name:Editor/Done\nwait 1\ntap name:HUD/Collection\nwait 1");
    Run("tap name:Likeness\nwait 1\ntap name:Page/Best\nwait 1");
    EXPECT_EQ(InRoom(), "rug_star");
    EXPECT_EQ(OnPet(), "");
    Run("tap name:Page/Best\nwait 1");
    EXPECT_EQ(OnPet(), "hat_crown");

    Run("tap name:Page/ToGallery\nwait 1\ntap name:row/room\nwait 1");
    EXPECT_TRUE(Get<IGameStateController>().CheckGameplayType(GameplayType::EXPEDITION));
}

}  // namespace
}  // namespace Fernhollow
