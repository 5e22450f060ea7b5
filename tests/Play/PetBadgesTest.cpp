#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Customizations/RoomsCustomizationsManager.h"
#include "Core/Pets/Interaction/PetsInteractionManager.h"
#include "Prestige/PrestigeManager.h"
#include "Prestige/PrestigeRewardsManager.h"
#include "Submodule/PetsInSlots/PetsInSlotsManager.h"
#include "Subsystem/Game/GameplayType.h"
#include "Subsystem/Game/IGameStateController.h"
#include "Subsystem/MechanicNotifications/MechanicsStatusesManager.h"
#include "Subsystem/NotificationBadge/BaseNotificationBadge.h"
#include "tests/Play/Support/PlayTest.h"

namespace Fernhollow {
namespace {

class PetBadges : public PlayTest {
protected:
    PetBadges() {
        options.sandbox = true;
        Start();
    }

    void SpawnBadge(const std::string& type) {
        badge = Spawn(fmt::format("use: ui/notification_badge\ncomponents: {{ {}: $badge-parts }}", type))
                    .GetComponent<BaseNotificationBadge>();
    }
    /// What the player sees once the badge has settled.
    std::string Shown() {
        Run("wait 1");
        return badge->BackImage->GetObject().ActiveSelf() ? badge->Text->Text() : "";
    }
    void GoTo(const MultiEnum& screen) {
        Get<IGameStateController>().SwitchGame(screen);
        Run("wait 1");
    }

    Weak<BaseNotificationBadge> badge;
};

TEST_F(PetBadges, ThePawCallsForAnEmptyRoomOrAWaitingPetButNotOnThePetsScreen) {
    SpawnBadge("PetsViewButtonBadge");
    EXPECT_EQ(Shown(), "!");
    GoTo(GameplayType::EXPEDITION);
    EXPECT_EQ(Shown(), "");
    GoTo(GameplayType::MERGE);
    EXPECT_EQ(Shown(), "!");
    Get<PetsInSlotsManager>().AddPetToSlot("room_moss", "mossling");
    EXPECT_EQ(Shown(), "");
    Get<PetsInteractionManager>().SetPetReadyToInteraction("mossling", true);
    EXPECT_EQ(Shown(), "!");
}

TEST_F(PetBadges, PrestigeRewardsShowEverywhereButInTheShop) {
    SpawnBadge("ShopViewButtonBadge");
    EXPECT_EQ(Shown(), "");
    Get<PrestigeRewardsManager>().GenerateReward();
    EXPECT_EQ(Shown(), "!");
    GoTo(GameplayTypeExtended::SHOP);
    EXPECT_EQ(Shown(), "");
    GoTo(GameplayType::MERGE);
    EXPECT_EQ(Shown(), "!");
    Get<PrestigeRewardsManager>().ReceiveAllRewards();
    EXPECT_EQ(Shown(), "");
}

TEST_F(PetBadges, ACollectedPetIsNewUntilItIsVisited) {
    Get<PetsCustomizationsManager>().AddPet("mossling");
    SpawnBadge("CustomizationViewButtonBadge");
    EXPECT_EQ(Shown(), "NEW");
    Get<MechanicsStatusesManager>().SetMechanicStatus("mossling", EMechanicStatus::Opened);
    EXPECT_EQ(Shown(), "");
}

TEST_F(PetBadges, TheMapsPawOpensWithAPetThatCameWhileTheMapWasOutOfSight) {
    const auto pawLeadsToThePets = [&] {
        GoTo(GameplayTypeExtended::MAP);
        Player().Tap(Player().LocateEvenIfCovered("name:VisitPets"));
        Run("wait 1");
        return Get<IGameStateController>().CheckGameplayType(GameplayType::EXPEDITION);
    };
    Run("wait 1");
    EXPECT_FALSE(pawLeadsToThePets());
    Restart();
    Get<PetsCustomizationsManager>().AddPet("mossling");
    Run("wait 1");
    EXPECT_TRUE(pawLeadsToThePets());
}

}  // namespace
}  // namespace Fernhollow
