/*
 * Plays the running game through scripted taps and waits to check how items for pets and their
 * rooms are received, worn, shown and counted. The fixture starts the game and opens the pets
 * screen; a test then usually adopts a pet, hands out items through the rewards or straight
 * through a manager, and compares what the customization managers, page models or scene widgets
 * report. Order matters: a tap finds its target by name on the screen open at that moment, so
 * waits follow the taps that change screens.
 */
#include <map>

#include "Core/Customizations/Catalogue/CustomizationItem.h"
#include "Core/Customizations/Catalogue/CustomizationsSettings.h"
#include "Core/Customizations/Catalogue/PetCustomizationData.h"
#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Customizations/Rewards/CustomizationQuestElements.h"
#include "Core/Customizations/RoomsCustomizationsManager.h"
#include "Core/Slots/Slot.h"
#include "Core/Slots/SlotsManager.h"
#include "Engine/Render/Graphics/LineRenderer.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Text/Label.h"
#include "Game/Customizations/CustomizationScrollController.h"
#include "Game/Customizations/Gallery/PrestigeCounterView.h"
#include "Game/Customizations/Page/CustomizationContainerModel.h"
#include "Game/Customizations/Page/CustomizationContainerModelFactory.h"
#include "Game/Customizations/Selection/ItemSlotView.h"
#include "Game/Customizations/Selection/ToggleSpriteSwitcher.h"
#include "Game/Rewards/RewardsManager.h"
#include "RecycleScrollerUI/Snap/RecycleScrollerSnap.h"
#include "Submodule/PetViews/Pet/PetView.h"
#include "Submodule/PetsInSlots/PetsInSlotsManager.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Game/GameplayType.h"
#include "Subsystem/Game/IGameStateController.h"
#include "tests/Play/Support/PlayTest.h"

namespace Fernhollow {
namespace {

class Wardrobe : public PlayTest {
protected:
    // Leaves the pets screen open with 100 coins in the balance, which is the state Adopt needs
    // for its tap on the offer.
    Wardrobe() {
        options.sandbox = true;
        Start();
        SetBalance(GameResourceType::Coins, 100);
        Run("wait 0.5\ntap name:PetsButton\nwait 1");
    }

    void Adopt() { Run("tap name:Offer/Buy\nwait 1"); }

    // Element picks whether a pet or a room item is given. The long wait lets the reward play out,
    // and for an adopted pet or its room the editor is then open, so callers tap in its list
    // straight away.
    template <class Element>
    void Reward(const std::string& itemID) {
        Get<RewardsManager>().GiveRewards({New<Element>(itemID, 1)}, "test");
        Run("wait 3");
    }

    // Joins the IDs of the equipped items without a separator, and empty slots add nothing. So ""
    // means that nothing is worn, and a single ID means that it is the only item worn.
    static std::string Worn(const CustomizationsManager& manager, const std::string& wearerID) {
        std::string worn;
        for (const auto& [slot, item] : manager.GetEquippedItems(wearerID)) worn += item ? item->ID : "";
        return worn;
    }
    static std::string OnPet() { return Worn(Get<PetsCustomizationsManager>(), "mossling"); }
    static std::string InRoom() { return Worn(Get<RoomsCustomizationsManager>(), "room_moss"); }
};

// Choosing an item in the list is only a preview: leaving by Done drops it, and Apply is what
// equips it. The second half repeats the choice by way of the Hat slot, because the first visit
// left the pet bare.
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

// The first tap selects the item and the second one equips it, with no tap on Apply. Reading the
// result after a restart shows that it was saved, not just held in memory.
TEST_F(Wardrobe, ASecondTapWearsAnItemForGood) {
    Adopt();
    Reward<PetCustomizationQuestElement>("neck_bow");
    Run("tap name:List/Scroll/Content/item\nwait 1\ntap name:List/Scroll/Content/item\nwait 1");
    Restart();
    EXPECT_EQ(OnPet(), "neck_bow");
}

TEST_F(Wardrobe, APetThatMovedOutStillHasItsPage) {
    Adopt();
    // From here the pet has no slot, so its page has to be found without one.
    Get<PetsInSlotsManager>().RemovePetFromSlot("mossling");
    // The collection has not been opened yet, so the scroller is still inactive and a plain search
    // would miss it. Listening this early catches the first announcement too.
    auto& pages = *Scenes::Current().FindComponents<CustomizationScrollController>(Search::IncludeInactive).at(0);
    std::vector<std::pair<std::string, std::string>> shown;
    // A missing room or pet is recorded as an empty string, so an incomplete page fails the
    // comparison below instead of dereferencing null.
    pages.Scrolled.Add(&pages, [&](Slot* room, PetCustomizationData* pet) {
        shown.emplace_back(room ? room->ID() : "", pet ? pet->PetID() : "");
    });
    Run("wait 1\ntap name:HUD/Collection\nwait 1\ntap name:Likeness\nwait 1");
    // Once as the carousel turns to the page, and once more by the scroller itself.
    const std::pair<std::string, std::string> page("room_moss", "mossling");
    EXPECT_THAT(shown, testing::ElementsAre(page, page));
    EXPECT_FALSE(Scenes::Current().FindComponents<PetView>().empty()) << "the pet is on its page";
    // No state is checked after these taps; they walk through the editor, Best and the way back to
    // the gallery for a pet without a slot.
    Run("tap name:Editor/Dress\nwait 1");
    Run("tap name:Editor/Done\nwait 1\ntap name:Page/Best\nwait 1\ntap name:Page/ToGallery");
}

TEST_F(Wardrobe, TheShownPageHearsOfWhatIsEquippedFromTheScrollerAsWellAsItself) {
    Adopt();
    Run("wait 1\ntap name:HUD/Collection\nwait 1\ntap name:Likeness\nwait 1");
    auto& scroller = *Scenes::Current().FindComponent<CustomizationScrollController>();
    auto& carousel = *scroller.GetObject().Find("Pages")->GetComponent<RecycleScrollerSnap>();
    // With one pet adopted its page is the first model. The listeners go on the model that the
    // carousel itself holds, since a newly created one would not be the page shown.
    auto& page = *Cast<CustomizationContainerModel>(carousel.GetModel(0));
    int dressed = 0;
    int furnished = 0;
    page.PetModel->OnSkinChanged.Add(&page, [&] { ++dressed; });
    page.RoomModel->OnChanged.Add(&page, [&] { ++furnished; });

    // Equips through the manager, without the editor, so the page can learn of the change only
    // from events. The item's own type chooses the slot.
    const auto equip = [](CustomizationsManager& manager, const std::string& wearerID, const std::string& itemID) {
        CustomizationItem& item = *manager.GiveItem(itemID);
        manager.EquipItem(wearerID, item.ItemType, item);
    };
    equip(Get<PetsCustomizationsManager>(), "mossling", "neck_bow");
    equip(Get<RoomsCustomizationsManager>(), "room_moss", "rug_star");
    // One item is equipped for each wearer, yet each count is 2: the page's own subscription
    // raises the event once and the scroller raises it again.
    EXPECT_EQ(std::pair(dressed, furnished), std::pair(2, 2));

    Run("tap name:Page/ToGallery\nwait 1");
    // The page has been left for the gallery, so this third item must not reach the listener and
    // the count stays at 2.
    equip(Get<PetsCustomizationsManager>(), "mossling", "hat_crown");
    EXPECT_EQ(dressed, 2) << "a hidden scroller has let its page go";
}

TEST_F(Wardrobe, AnItemsBorderIsTheLastInTheListThatItsPrestigeReaches) {
    // This is a reference into the loaded settings, so the assignment below changes what the game
    // reads. The copy in kept is what puts them back.
    auto& borders = Get<AssetsManager>().RequireModuleSettings<CustomizationsSettings>().RarityBorderByPrestige;
    const auto kept = borders;
    // Holds references to the sprites while the list is rebuilt, because the maps below keep only
    // raw pointers. The settings must contain at least three borders.
    const std::vector<Ref<Sprite>> sprites = borders.Values();
    // The thresholds are deliberately out of order, so the position in the list matters. An item
    // that reaches 3 but not 6 gets sprites[0]; one that reaches 6 gets sprites[1], as that entry
    // stands last; one below 3 gets no border.
    borders = {{10, sprites[2]}, {3, sprites[0]}, {6, sprites[1]}};
    Adopt();
    auto& wardrobe = Get<PetsCustomizationsManager>();
    // Cells are matched to items by icon, which works only while the three items have different
    // icons.
    std::map<Sprite*, Sprite*> expected;
    for (const auto& [itemID, border] :
         {std::pair<std::string, Sprite*>{"hat_acorn", nullptr}, {"hat_wizard", sprites[0]}, {"hat_crown", sprites[1]}})
        expected[wardrobe.GiveItem(itemID)->Icon] = border;
    Run("tap name:HUD/Collection\nwait 1\ntap name:Likeness\nwait 1\ntap name:Editor/Dress\nwait 1");
    Run("tap name:Hat/Choose\nwait 1");

    std::map<Sprite*, Sprite*> shown;
    for (const ItemSlotView* cell : Scenes::Current().FindComponents<ItemSlotView>()) {
        // Gives null for a hidden part. A hidden border thus equals the null expected for
        // hat_acorn, and a cell with no visible picture is skipped as empty.
        const auto spriteOf = [&](const char* part) -> Sprite* {
            const SceneObject& image = *cell->GetObject().Find(part);
            return image.ActiveSelf() ? image.GetComponent<Image>()->GetSprite() : nullptr;
        };
        if (Sprite* icon = spriteOf("Picture")) shown[icon] = spriteOf("Border");
    }
    borders = kept;
    EXPECT_EQ(shown, expected);
}

// The number is the prestige divided by five, and the remainder picks the star's picture. For 27
// that is 5 stars and fullStarViews[2]. The starting 5 + 2 = 7 gives 1 star and the same picture.
TEST_F(Wardrobe, APetsStarsCountFivePrestigeEachAndShowTheShardsOfTheNext) {
    Adopt();
    Run("tap name:HUD/Collection\nwait 1");
    auto& stars = *Weak<PrestigeCounterView>(Scenes::Current().FindComponents<PrestigeCounterView>().at(0));
    const auto count = [&] { return stars.GetObject().Find("Count")->GetComponent<Label>()->Text(); };
    EXPECT_EQ(count(), "1") << "the pet's 5 and its room's 2";
    EXPECT_EQ(stars.fullStarImage->GetSprite(), stars.fullStarViews[2]);

    struct Case {
        int prestige;
        std::string count;
        Sprite* star;
    };
    // Zero and five both leave no remainder but look different: a total of 0 shows the empty star,
    // while 5 shows fullStarViews[0].
    for (const auto& [prestige, expectedCount, star] :
         {Case{0, "0", stars.emptyStarSprite}, Case{3, "0", stars.fullStarViews[3]},
          Case{5, "1", stars.fullStarViews[0]}, Case{27, "5", stars.fullStarViews[2]}}) {
        stars.SetPrestige(prestige);
        EXPECT_EQ(count(), expectedCount) << prestige;
        EXPECT_EQ(stars.fullStarImage->GetSprite(), star) << prestige;
    }
}

// The reward comes before the adoption, so there is nobody to dress. The item is kept, no editor
// gets in the way of the purchase, and the pet arrives bare.
TEST_F(Wardrobe, AnItemForAMissingPetIsSimplyOwned) {
    Reward<PetCustomizationQuestElement>("hat_wizard");
    Adopt();
    EXPECT_EQ(Get<PetsCustomizationsManager>().Items().size(), 1u);
    EXPECT_EQ(OnPet(), "");
}

// Done closes the editor that each reward opens, so that the next step starts from a free screen.
TEST_F(Wardrobe, TheGalleryLeadsToAPetsPageAndToARoom) {
    Adopt();
    Reward<RoomCustomizationQuestElement>("rug_star");
    Run("tap name:Editor/Done\nwait 1");
    Reward<PetCustomizationQuestElement>("hat_crown");
    Run("tap name:Editor/Done\nwait 1\ntap name:HUD/Collection\nwait 1");
    Run("tap name:Likeness\nwait 1\ntap name:Page/Best\nwait 1");
    // Best works on one wearer at a time: the first tap furnishes the room and leaves the pet
    // bare, and the second tap, further down, dresses the pet.
    EXPECT_EQ(InRoom(), "rug_star");
    EXPECT_EQ(OnPet(), "");
    Run("tap name:Page/Best\nwait 1");
    EXPECT_EQ(OnPet(), "hat_crown");

    Run("tap name:Page/ToGallery\nwait 1\ntap name:row/room\nwait 1");
    EXPECT_TRUE(Get<IGameStateController>().CheckGameplayType(GameplayType::EXPEDITION));
}

TEST_F(Wardrobe, APageFollowsItsRoomUntilDisposedAndOneWithoutARoomCountsNothing) {
    auto& pages = Get<CustomizationContainerModelFactory>();
    Slot* room = Get<SlotsManager>().FindSlot("room_moss");
    // Two models share one room so that they start with equal prestige; the only difference
    // between them is the Dispose call made before the rug arrives.
    const auto live = pages.Create(room);
    const auto disposed = pages.Create(room);
    const auto roomless = pages.Create(nullptr);
    const int bare = live->Prestige();
    disposed->Dispose();

    Reward<RoomCustomizationQuestElement>("rug_star");
    Run("tap name:List/Scroll/Content/item\nwait 1\ntap name:Editor/Apply\nwait 1");
    // The rug adds 10 to the live model. The disposed one still answers but stays at its old
    // value, as it no longer follows the room.
    EXPECT_EQ(live->Prestige(), bare + 10);
    EXPECT_EQ(disposed->Prestige(), bare);
    EXPECT_EQ(roomless->Prestige(), 0);
}

TEST_F(Wardrobe, TheWidgetsThatNoScreenUsesFollowTheirSources) {
    // Builds the widgets by hand and wires them by relative path: "." is the object itself,
    // "./Line" a child and "../Lamp" a sibling. Renaming a child means changing the paths that
    // point to it.
    SceneObject& widgets = Spawn(R"(
components:
  LinesViewController: { _lines: [./Line], _skeletonDisplay: ./Figure }
  PrestigeCounterController: { _prestigeCounterView: ./Stars }
children:
  Figure: { components: { SkeletonGraphic: { data: pets/figures/mossling_1 } } }
  Line: { components: { LineRenderer: {}, LineView: { _firstPoint: ., _secondPoint: ../Lamp, _lineRenderer: . } } }
  Stars:
    components: { Label: $body, PrestigeCounterView: { _text: ., fullStarImage: ./Star, emptyStarSprite: pets/icons/shard_0 } }
    children: { Star: { use: ui/icon } }
  Lamp:
    pos: [200, 100]
    components:
      Image: {}
      Toggle: { isOn: false }
      ToggleSpriteSwitcher: { Image: ., Toggle: ., SpriteOn: ui/switch_on, SpriteOff: ui/switch_off }
)");
    const auto& lamp = *widgets.Find("Lamp")->GetComponent<ToggleSpriteSwitcher>();
    // The sprites run opposite to the toggle: off shows SpriteOn, and on shows SpriteOff.
    EXPECT_EQ(lamp.Image->GetSprite(), lamp.SpriteOn.Get());
    lamp.Toggle->SetIsOn(true);
    EXPECT_EQ(lamp.Image->GetSprite(), lamp.SpriteOff.Get());

    // Gives the line and the star counter time to update from their sources. The line then spans
    // the 200 units in x between its own object and the lamp.
    Run("wait 0.2");
    const auto& points = widgets.Find("Line")->GetComponent<LineRenderer>()->Points();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[1].x - points[0].x, 200, 0.1);
    EXPECT_EQ(widgets.Find("Stars")->GetComponent<Label>()->Text(), "0");
}

}  // namespace
}  // namespace Fernhollow
