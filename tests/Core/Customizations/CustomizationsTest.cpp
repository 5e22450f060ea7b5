/*
 * Covers what players collect and put on pets and rooms: owning and equipping items, the save, the
 * models and skins that show them, and items as prices and rewards. One catalogue feeds the tests,
 * and their expected prestige sums come from its numbers. Begin starts the game, so a test that
 * needs a damaged save writes it first; Reload then shows what was really stored. Errors are
 * expected by text and taken from the log, so a later check sees only new ones.
 */
#include "Core/Customizations/ICustomizationMediator.h"
#include "Core/Customizations/Models/PetCustomizationModelFactory.h"
#include "Core/Customizations/Models/RoomCustomizationModelFactory.h"
#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Customizations/PlayerLevelProvider.h"
#include "Core/Customizations/Rewards/CustomizationQuestElements.h"
#include "Core/Customizations/Rewards/CustomizationRandomRewardsManager.h"
#include "Core/Customizations/Rewards/ItemCustomizationHandlers.h"
#include "Core/Customizations/Rewards/ItemsDuster.h"
#include "Core/Customizations/Rewards/RandomCustomizationQuestResourcesHandler.h"
#include "Core/Customizations/RoomsCustomizationsManager.h"
#include "Core/Customizations/Skins/SkeletonSkinModel.h"
#include "Core/Customizations/Skins/SkeletonSkinsView.h"
#include "Engine/Animation/Skeleton/SkeletonGraphic.h"
#include "Engine/Object/Console.h"
#include "tests/Core/Pets/Support/PetsTest.h"

namespace Fernhollow {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Hat and Neck are slots of the pets in the catalogue, Rug and Wall those of the rooms.
const MultiEnum Hat{"Slot", "Hat"};
const MultiEnum Neck{"Slot", "Neck"};
const MultiEnum Rug{"Slot", "Rug"};
const MultiEnum Wall{"Slot", "Wall"};

// The owl and the attic reuse the slots of the fox and the den through aliases, so they take the
// same items. Tiara and crown tie at prestige 7 on purpose of comparison, and no item is as low as
// the 0 that the second preset allows.
constexpr const char* Catalogue = R"(
PetsCustomizations:
  - ID: fox
    Prestige: 10
    ViewTemplateRef: grown_fox
    SlotSettings: &clothes
      - SlotType: Slot.Hat
        _emptySlotSkins: [[bare]]
        _items:
          - { ID: cap, _prestige: 3, _skins: [[cap]] }
          - { ID: Tiara, _prestige: 7, _skins: [[tiara]] }
          - { ID: crown, _prestige: 7, _skins: [[crown]] }
      - { SlotType: Slot.Neck, _items: [{ ID: bow, _prestige: 5, _skins: [[bow]] }] }
  - { ID: owl, SlotSettings: *clothes }
RoomsCustomizations:
  - _id: den
    _prestige: 2
    _slotSettings: &decor
      - { SlotType: Slot.Rug, _items: [{ ID: mat, _prestige: 1 }] }
      - { SlotType: Slot.Wall, UnlockLevel: 1, _lockedSlotTemplateRef: padlock,
          _items: [{ ID: clock, _prestige: 4, _viewTemplateRef: clock_view }] }
  - { _id: attic, _slotSettings: *decor }
RandomPresets:
  - { ID: three, WeightedItemsCount: [[1, 3]], WeightedPrestigeMaxLevel: [[1, 6]] }
  - { ID: paltry, WeightedItemsCount: [[1, 1]], WeightedPrestigeMaxLevel: [[1, 0]] })";

// The fixture is itself the mediator that the managers report to, so a newly collected pet ends up
// in the list of things heard.
class CustomizationsTest : public PetsTest, public ICustomizationMediator {
protected:
    void Prepare() override {
        PetsTest::Prepare();
        AddContent("templates/padlock", "size: [1, 1]");
        AddContent("templates/clock_view", "size: [1, 1]");
        AddContent("templates/grown_fox", "size: [1, 1]");
        AddSettings("CustomizationsSettings", Catalogue);
    }

    void Install(DiContainer& container) override {
        PetsTest::Install(container);
        // Binds the fixture by reference to the one already running, so the container hands out
        // this object and makes no other.
        container.BindInstance(*this).As<ICustomizationMediator>();
        for (const Type* service :
             {&TypeOf<PetsCustomizationsManager>(), &TypeOf<RoomsCustomizationsManager>(),
              &TypeOf<PetCustomizationQuestResourcesHandler>(), &TypeOf<RoomCustomizationQuestResourcesHandler>(),
              &TypeOf<CustomizationRandomRewardsManager>(), &TypeOf<ItemsDuster>(),
              &TypeOf<RandomCustomizationQuestResourcesHandler>(), &TypeOf<PetCustomizationModelFactory>(),
              &TypeOf<RoomCustomizationModelFactory>()}) {
            // Bound under their own type, which Get uses in the tests, and under their interfaces,
            // by which other services can find them.
            container.Bind(*service).AsSelf().AsInterfaces().Eager();
        }
    }

    PetsCustomizationsManager& Clothes() { return Get<PetsCustomizationsManager>(); }
    RoomsCustomizationsManager& Decor() { return Get<RoomsCustomizationsManager>(); }

    // An empty string stands for a slot with nothing in it.
    std::string Worn(const MultiEnum& slot, const std::string& petID = "fox") {
        const CustomizationItem* item = Clothes().GetEquippedItem(petID, slot);
        return item ? item->ID : "";
    }

private:
    void PetAddedToCustomization() override { heard.emplace_back("collected"); }
};

TEST_F(CustomizationsTest, TheCollectionAndWhatIsWornSurviveARestart) {
    Begin();
    EXPECT_TRUE(Clothes().AddPet("fox"));
    // Neither a second fox nor a pet outside the catalogue is added, and the mediator hears of the
    // first one only.
    EXPECT_FALSE(Clothes().AddPet("fox"));
    EXPECT_FALSE(Clothes().AddPet("dodo"));
    EXPECT_THAT(heard, ElementsAre("collected"));
    Clothes().GiveItem("cap", 2);
    // Two copies were given, enough for both pets to wear one.
    for (const char* petID : {"fox", "owl"}) Clothes().EquipItem(petID, Hat, *Clothes().Items().front());

    Reload();
    EXPECT_EQ(PlayerLevelProvider(Clothes()).Get(), 2);
    EXPECT_EQ(Clothes().GetUnequippedItemsByType("fox", Hat).size(), 1u);
    // Two copies are held, so a claim for three is refused and takes none: the two single claims
    // below still find theirs.
    EXPECT_FALSE(Clothes().ClaimItem("cap", 3));
    Clothes().ClaimItem(*Clothes().Items().front());
    // With one copy left for two wearers, the fox loses the cap and the owl keeps it.
    EXPECT_EQ(Worn(Hat), "");
    EXPECT_EQ(Worn(Hat, "owl"), "cap");
    EXPECT_TRUE(Clothes().ClaimItem("cap", 1));
    EXPECT_EQ(Worn(Hat, "owl"), "");
    Clothes().GiveItem("cap");
    // What the owl had on is remembered beyond the last copy: with none left it wears nothing, and
    // a new copy appears on it without being equipped again.
    EXPECT_EQ(Worn(Hat, "owl"), "cap");
}

TEST_F(CustomizationsTest, CopiesThatCannotBeGivenAreReportedEachForPetsAndOnceForABlankRoomItem) {
    Begin();
    struct Case {
        CustomizationsManager& manager;
        std::string itemID;
        size_t errors;
    };
    // Each failed copy logs its own error, so three copies give three. An empty ID for a room is
    // turned down once for the whole call.
    for (const auto& [manager, itemID, errors] :
         {Case{Clothes(), " ", 3}, Case{Clothes(), "dodo", 3}, Case{Decor(), "", 1}, Case{Decor(), "dodo", 3}}) {
        manager.GiveItem(itemID, 3);
        EXPECT_THAT(TakeErrors(), testing::SizeIs(errors)) << "'" << itemID << "'";
    }
    Clothes().GiveItem("cap", 2);
    Decor().GiveItem("mat", 2);
    EXPECT_EQ(Clothes().ItemAmount("cap") + Decor().ItemAmount("mat"), 4);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(CustomizationsTest, DamagedEntriesArePassedOverAndKept) {
    // Holds a null list, an item the catalogue does not know, a pet without slots and a slot key
    // that cannot be read. The readable key joins the enum and its value with ":delimiter:". It
    // must be written before Begin, which reads it.
    WriteSave("PetsCustomizationsSaveData", R"({"Pets": null, "Items": ["gone", "cap"],
        "EquippedItems": {"owl": null, "fox": {"broken": "cap", "Slot:delimiter:Hat": "cap"}}})");
    Begin();
    EXPECT_EQ(Clothes().Items().size(), 1u);
    EXPECT_THAT(Clothes().GetEquippedItems("fox").Keys(), ElementsAre(Hat));
    Clothes().UnequipItem(*Clothes().Items().front());
    EXPECT_EQ(Worn(Hat), "");
    Reload();
    // Both bad entries are still in the save after it was loaded and written again, so nothing is
    // lost by passing over them.
    EXPECT_THAT(ReadSave("PetsCustomizationsSaveData"), testing::AllOf(HasSubstr("broken"), HasSubstr("gone")));
    // Only the unreadable key is reported; the unknown item is skipped without an error of its
    // own.
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("broken")));
}

TEST_F(CustomizationsTest, AutoEquipPicksTheBestAndALivePetFollows) {
    Begin();
    Clothes().AddPet("fox");
    const auto skins = New<SkeletonSkinModel>("fox", Clothes());
    int changes = 0;
    skins->OnSkinChanged.Add(this, [&] { ++changes; });
    // An empty slot shows the skins that the catalogue lists for that case.
    EXPECT_THAT(skins->Slots().At(Hat)->Skins(), ElementsAre("bare"));
    for (const char* itemID : {"Tiara", "cap", "crown", "bow"}) Clothes().GiveItem(itemID);

    // The owl was never collected, so there is nobody to dress. The fox succeeds once; the second
    // try finds nothing to improve and returns false.
    EXPECT_FALSE(Clothes().TryAutoEquipPet("owl"));
    EXPECT_TRUE(Clothes().TryAutoEquipPet("fox"));
    EXPECT_FALSE(Clothes().TryAutoEquipPet("fox"));
    // Crown and Tiara tie at 7, and crown wins although Tiara is listed first and was given first.
    EXPECT_THAT(skins->Slots().At(Hat)->Skins(), ElementsAre("crown"));
    EXPECT_EQ(Worn(Neck), "bow");
    // Hat and neck both changed, yet the listener is called once for the whole pass. Giving the
    // items did not call it.
    EXPECT_EQ(changes, 1);
}

TEST_F(CustomizationsTest, ARoomsSlotOpensWithItsLevel) {
    Begin();
    Decor().RoomLevelUped.Add(this, [&](Slot& room) { heard.push_back(room.ID()); });
    // Builds a new model at each use, so that each check sees the state of that moment.
    const auto model = [&] { return Get<RoomCustomizationModelFactory>().Create(Rooms().FindSlot("den")); };
    Decor().GiveItem("mat");
    Decor().GiveItem("clock");
    EXPECT_TRUE(Decor().TryAutoEquipRoom("den"));
    // The den's own 2 and the mat's 1 make 3. The clock's 4 is left out, because its slot opens at
    // level 1, and until then the slot shows the template for locked ones.
    EXPECT_EQ(model()->Prestige(), 3);
    EXPECT_EQ(model()->RoomSlots().At(Wall)->ViewModelTemplateRef().Key, "padlock");

    Rooms().GiveLevel("den", 1);
    // True again, as the clock can now take its place in the opened slot.
    EXPECT_TRUE(Decor().TryAutoEquipRoom("den"));
    EXPECT_EQ(model()->RoomSlots().At(Wall)->ViewModelTemplateRef().Key, "clock_view");
    EXPECT_FALSE(Get<RoomCustomizationModelFactory>().Create(nullptr));

    Decor().RoomUnlocked.Add(this, [&](Slot& room) { heard.push_back("open " + room.ID()); });
    Rooms().AddSlot("attic")->DebugUnlock();
    // The vault has no entry in the catalogue, and its unlocking is passed on all the same.
    Rooms().FindSlot("vault")->DebugUnlock();
    EXPECT_EQ(heard.front(), "den");
    EXPECT_EQ(heard.back(), "open vault");
}

TEST_F(CustomizationsTest, APreviewCountsWhatIsTriedOn) {
    Begin();
    Adopt();
    Clothes().AddPet("fox");
    CustomizationItem* cap = Clothes().GiveItem("cap");
    Clothes().GiveItem("bow");
    Clothes().TryAutoEquipPet("fox");
    // The owl is neither adopted nor collected here, so there is no model for it.
    EXPECT_FALSE(Get<PetCustomizationModelFactory>().Create("owl"));
    const auto fox = Get<PetCustomizationModelFactory>().Create("fox");
    // The fox's own 10, the cap's 3 and the bow's 5.
    EXPECT_EQ(fox->Prestige(), 18);
    fox->SetSlotItem(Hat, Clothes().GiveItem("crown"), true);
    // The crown's 7 takes the place of the cap's 3: 10 + 7 + 5 = 22. Without a hat 15 remain.
    EXPECT_EQ(fox->Prestige(), 22);
    fox->SetSlotItem(Hat, nullptr, true);
    EXPECT_EQ(fox->Prestige(), 15);
    fox->SetSlotItem(Hat, cap, false);
    // A fox has no such slot, so the call changes nothing and the sum stays at 18.
    fox->SetSlotItem(Rug, cap, false);
    EXPECT_EQ(fox->Prestige(), 18);
    EXPECT_EQ(Worn(Hat), "cap");
}

TEST_F(CustomizationsTest, APetThatLeftItsRoomIsDressedAsItsCollectionEntryShowsIt) {
    Begin();
    Adopt();
    Clothes().AddPet("fox");
    Clothes().GiveItem("bow");
    Clothes().TryAutoEquipPet("fox");
    auto& models = Get<PetCustomizationModelFactory>();
    EXPECT_EQ(models.Create("fox")->ViewModelTemplateRef().RuntimeKey(), "") << "its evolution level has no view";

    // Once the fox has no home, the model is built from its collection entry, which brings the
    // view named in the catalogue. Clothes stay on: 10 and the bow's 5 make 15.
    Homes().RemovePetFromSlot("fox");
    const auto grown = models.Create("fox");
    ASSERT_TRUE(grown);
    EXPECT_EQ(grown->ID(), "fox");
    EXPECT_EQ(grown->ViewModelTemplateRef().RuntimeKey(), "grown_fox");
    EXPECT_EQ(grown->Prestige(), 15);
    EXPECT_FALSE(models.Create("owl")) << "never collected";
}

TEST_F(CustomizationsTest, TheSkeletonWearsTheBaseAndTheSlotsSkins) {
    Begin();
    // The base skin fills only the body and the cap only the hat, so the two attachments tell
    // which skins are on. The skin named bare is empty but has to exist, since a missing one is
    // reported as an error.
    AddContent("settings/figure",
               R"({ __type: SkeletonData, bones: [{ name: root }], slots: [[body, root], [hat, root]], skins: [
        { name: base, attachments: [{ slot: body }] }, { name: bare }, { name: cap, attachments: [{ slot: hat }] }] })");
    auto& view = *Spawn(
                      "components: { SkeletonGraphic: { data: figure }, SkeletonSkinsView: { SkeletonDisplay: ., "
                      "BaseSkins: [base] } }")
                      .GetComponent<SkeletonSkinsView>();
    Clothes().AddPet("fox");
    view.SetModel(New<SkeletonSkinModel>("fox", Clothes()));
    // The reference is taken once and read again after the changes, so the same skeleton must be
    // updated in place.
    const Skeleton& skeleton = view.SkeletonDisplay->GetSkeleton();
    EXPECT_TRUE(skeleton.AttachmentOf(0) && !skeleton.AttachmentOf(1));

    Clothes().EquipItem("fox", Hat, *Clothes().GiveItem("cap"));
    Clothes().EquipItem("fox", Neck, *Clothes().GiveItem("bow"));
    EXPECT_TRUE(skeleton.AttachmentOf(0) && skeleton.AttachmentOf(1));
    // The figure has no skin for the bow. That is reported, and the other skins are still put on.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Skin bow not found, item: bow")));
}

TEST_F(CustomizationsTest, NothingIsChargedForAnItemThatCannotBeGiven) {
    Begin();
    const auto buy = [&](const char* itemID, int amount) {
        return Exchange().TryApplyExchange(
            *Deal({Amount(1, Coins)}, {New<PetCustomizationQuestElement>(itemID, amount)}), "Test");
    };
    EXPECT_TRUE(buy("cap", 1));
    // The four are refused for different reasons: a cap already owned, more than one copy, a blank
    // ID, and an item of the rooms. As each returns false, the chain evaluates them all.
    EXPECT_FALSE(buy("cap", 1) || buy("bow", 2) || buy(" ", 1) || buy("mat", 1));
    EXPECT_FALSE(Exchange().TryGiveResource(*New<RoomCustomizationQuestElement>("cap", 1), "Test"));
    // One coin was paid, for the first cap; the refused deals took none.
    EXPECT_EQ(Balance(Coins), 5);
    // The owned cap and the double bow are turned down without an error. The last error comes from
    // asking the rooms for a pet's item.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("itemID is null"), HasSubstr("itemID: mat"), HasSubstr("itemID: cap")));
}

TEST_F(CustomizationsTest, ASurpriseGivesTheBestWithinReachAndCrystalsForRepeats) {
    Begin();
    const auto open = [&](const char* presetID) {
        const auto surprise = New<RandomCustomizationQuestElement>();
        surprise->presetID = presetID;
        surprise->amount = 1;
        // The reward goes through saving and loading first, so the preset's ID has to survive
        // that. The coin beside it shows whether the deal as a whole was carried out.
        return Exchange().TryApplyExchange(*Deal({}, {surprise->Save()->LoadToInstance(), Amount(1, Coins)}), "Test");
    };
    EXPECT_TRUE(open("three")) << "nothing can be drawn yet";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cant find any item")));

    Rooms().AddSlot("attic");
    Names listing;
    Console::OnLine().Add(&Rooms(), [&](const ConsoleLine& line) { listing.push_back(line.text); });
    // No item has a prestige within this preset's limit of 0, so the draw falls back to an
    // available item, the mat, and logs an error.
    EXPECT_TRUE(open("paltry"));
    // The listener writes to a local list, so it is removed, by the same key it was added with,
    // before that list goes away.
    Console::OnLine().RemoveAll(&Rooms());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("give random")));
    EXPECT_EQ(Decor().ItemAmount("mat"), 1);
    EXPECT_THAT(listing, testing::IsSupersetOf({"paltry", "Available Room Items", "ID mat prestige 1",
                                                "Available Pet Items", "Items count 1", "Room mat 1"}))
        << "the fallback lists the draw on the console as it stands";

    Clothes().AddPet("fox");
    EXPECT_TRUE(open("three"));
    // The bow at 5 is the highest item within the limit of 6; Tiara and crown are above it.
    EXPECT_EQ(Clothes().ItemAmount("bow"), 1);
    EXPECT_EQ(Balance(Crystals), 97);
    // Each of the three openings brought its coin, even the one that found nothing to draw.
    EXPECT_EQ(Balance(Coins), 9);
}

}  // namespace

}  // namespace Fernhollow
