/*
 * Checks when the notification badges appear and what they say. Each test but the last spawns one
 * kind of badge on its own, changes pets, rewards or the current screen through the managers, and
 * reads the badge again after a short wait. The last test taps the map's paw instead and looks at
 * the screen it leads to.
 */
#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Customizations/RoomsCustomizationsManager.h"
#include "Core/Pets/Interaction/PetsInteractionManager.h"
#include "Prestige/PrestigeManager.h"
#include "Prestige/PrestigeRewardsManager.h"
#include "Submodule/PetViews/Slots/CustomizationItemButtonBadge.h"
#include "Submodule/PetsInSlots/PetsInSlotsManager.h"
#include "Subsystem/Game/GameplayType.h"
#include "Subsystem/Game/IGameStateController.h"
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
        // Doubled braces are fmt's escape for single ones, so the type "X" gives "components: { X:
        // $badge-parts }".
        badge = Spawn(fmt::format("use: ui/notification_badge\ncomponents: {{ {}: $badge-parts }}", type))
                    .GetComponent<BaseNotificationBadge>();
    }
    /// What the player sees once the badge has settled.
    std::string Shown() {
        Run("wait 1");
        // The label is read only while the background is active, so a hidden badge gives an empty
        // string whatever its label holds.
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
    // Filling the empty room removes the first reason for the mark. Making the same pet ready for
    // interaction then supplies the second one alone.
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
    // The reward is still uncollected, so leaving the shop must bring the mark back. Only
    // receiving the rewards clears it for good.
    GoTo(GameplayType::MERGE);
    EXPECT_EQ(Shown(), "!");
    Get<PrestigeRewardsManager>().ReceiveAllRewards();
    EXPECT_EQ(Shown(), "");
}

TEST_F(PetBadges, NewThingsAreCountedUntilTheirPrestigeIsCollected) {
    Get<PetsCustomizationsManager>().AddPet("mossling");
    SpawnBadge("CustomizationItemButtonBadge");
    auto& items = *Cast<CustomizationItemButtonBadge>(badge);
    constexpr auto Count = CustomizationItemButtonBadge::LabelType::COUNT;
    using enum TrackingTargetDefinition::TrackingType;
    // Tracks rooms and pets together. The pet added above is no new item, so the badge starts
    // hidden.
    items.Initialize(Count, {{ROOM, {}, {}, {}}, {PET, {}, {}, {}}});
    EXPECT_EQ(Shown(), "");
    // Three pet items and two room items make 5, and collecting the prestige of neck_bow leaves 4.
    // Initializing again with hat_crown as the only target narrows the count to 1.
    for (const char* id : {"hat_acorn", "hat_crown", "neck_bow"}) Get<PetsCustomizationsManager>().GiveItem(id);
    for (const char* id : {"rug_straw", "lamp_moon"}) Get<RoomsCustomizationsManager>().GiveItem(id);
    EXPECT_EQ(Shown(), "5");
    Get<PrestigeManager>().CollectPetItemPrestige("neck_bow");
    EXPECT_EQ(Shown(), "4");
    items.Initialize(Count, {{PET, {}, {}, "hat_crown"}});
    EXPECT_EQ(Shown(), "1");
}

TEST_F(PetBadges, ACollectedPetIsNewUntilItIsVisited) {
    Get<PetsCustomizationsManager>().AddPet("mossling");
    SpawnBadge("CustomizationViewButtonBadge");
    EXPECT_EQ(Shown(), "NEW");
    // Opening the collection is not enough to clear the badge. The pet stops being new only after
    // its own mark is tapped and the gallery is opened again.
    Run("tap name:PetsButton\nwait 1\ntap name:HUD/Collection\nwait 1");
    EXPECT_EQ(Shown(), "NEW");
    Player().Tap(Player().LocateEvenIfCovered("name:New/Mark"));
    Run("wait 1\ntap name:ToGallery\nwait 1");
    EXPECT_ANY_THROW(Player().LocateEvenIfCovered("name:New/Mark"));
    EXPECT_EQ(Shown(), "");
}

TEST_F(PetBadges, TheMapsPawOpensWithAPetThatCameWhileTheMapWasOutOfSight) {
    // Opens the map, taps its paw and tells whether the game ended up on the pets' screen. The paw
    // is located even if covered, so the tap is sent in either state.
    const auto pawLeadsToThePets = [&] {
        GoTo(GameplayTypeExtended::MAP);
        Player().Tap(Player().LocateEvenIfCovered("name:VisitPets"));
        Run("wait 1");
        return Get<IGameStateController>().CheckGameplayType(GameplayType::EXPEDITION);
    };
    Run("wait 1");
    EXPECT_FALSE(pawLeadsToThePets());
    Restart();
    // The pet arrives after the restart but before the map is opened, so the map has to notice it
    // on opening.
    Get<PetsCustomizationsManager>().AddPet("mossling");
    Run("wait 1");
    EXPECT_TRUE(pawLeadsToThePets());
}

}  // namespace
}  // namespace Fernhollow
