/*
 * Plays the pets' screen from adoption to the pet moving out, with the wishes, gestures, gifts,
 * evolutions and rooms in between. The fixture starts a sandbox with 100 coins and opens the
 * screen, so tests begin at the offers. Most go through taps and timed waits, while some call
 * managers or views directly to reach a state the interface would not allow. After Restart the
 * game is built anew, so managers, pets and views have to be looked up again.
 */
#include <set>

#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Core/Pets/Interaction/PetInteractionZone.h"
#include "Core/Pets/Model/PetDemand.h"
#include "Core/Pets/PetsManager.h"
#include "Core/Slots/SlotsManager.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Engine/Widgets/Controls/Slider.h"
#include "Game/Pets/Demands/PetDemandView.h"
#include "Game/Pets/Evolution/EvolutionProgressBar.h"
#include "Game/Pets/Evolution/PetGiftContentItemView.h"
#include "Game/Pets/Evolution/PetGiftContentView.h"
#include "Game/Pets/HUD/PetHUDController.h"
#include "Game/Pets/Offers/PetBuyPopupModelFactory.h"
#include "Game/Pets/Pages/MovablePet.h"
#include "Game/Pets/Pages/SlotViewModel.h"
#include "Game/Pets/Screen/EvolvePetCommand.h"
#include "Game/Pets/Screen/PetsView.h"
#include "Game/Pets/Screen/PetsViewMediator.h"
#include "Game/Pets/Status/PetStatusView.h"
#include "Game/Pets/Wishes/PetQuestController.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/Quests/IQuestIconHolder.h"
#include "General/Quests/QuestsManager.h"
#include "Modules/Tools/Commands/ICommandLocator.h"
#include "RecycleScrollerUI/Snap/RecycleScrollerSnap.h"
#include "Submodule/Pets.Quests/PetsQuestsSource.h"
#include "Submodule/PetsGenerator/PetGenerator.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Game/GameplayType.h"
#include "Subsystem/Game/IGameStateController.h"
#include "tests/Play/Support/PlayTest.h"

namespace Fernhollow {
namespace {

using enum GameResourceType;

class PetsScreen : public PlayTest {
protected:
    PetsScreen() {
        options.sandbox = true;
        Start();
        // Set before the screen opens; the balances expected below, such as 90 after an adoption,
        // count from these 100 coins.
        SetBalance(Coins, 100);
        Visit();
    }

    /// The evolution panel reports every bar that ends with the level rather than with a gift.
    ~PetsScreen() override {
        // A test that expects some other error has to take it before it ends, or this check fails.
        Names errors = TakeErrors();
        std::erase_if(errors, [](const std::string& error) { return error.find("MaxRange") != std::string::npos; });
        EXPECT_EQ(errors, Names{});
    }

    void Visit() { Run("wait 0.5\ntap name:PetsButton\nwait 1"); }
    void AdoptMossling() { Run("tap name:Offer/Buy\nwait 1"); }

    // Skips the offer, so a test can pick the price, including 0, and see from the result whether
    // the purchase went through.
    static bool Buy(const std::string& petID, int coins) {
        return Get<PetsViewMediator>().TryBuyPet({petID, New<ResourceQuestElement>(Coins, coins)});
    }
    static Pet& PetNamed(const std::string& id = "mossling") { return *Get<PetsManager>().GetPetByID(id); }
    // A reference to the live list: it changes as wishes are granted and refilled.
    static const PetQuestModels& Wishes() { return *Get<PetsQuestsSource>().TryGetQuestsForPet("mossling"); }
    static std::string RoomOnScreen() { return Get<PetsViewMediator>().CurrentSlot()->ID(); }

    /// For the views that no screen has a place for.
    SceneObject& Show(const std::string& key, Vec2 position) {
        SceneObject& place = Spawn(fmt::format("pos: [{}, {}]", position.x, position.y));
        // Instantiated with the game's container, so the view gets its dependencies although no
        // screen created it.
        return Instantiate(*Get<AssetsManager>().LoadAssetSync<SceneObject>(key), &place, &Get<DiContainer>());
    }

    /// Fills the level's bar and collects its gifts.
    void Ripen(Pet& pet) {
        // Sets the points directly instead of granting wishes. The gifts are then collected,
        // because an evolution is refused while one is waiting.
        pet.Evolution().SetPoints(100);
        Get<PetsManager>().GetRewards(pet);
        Run("wait 1");
        LeaveEditor();
    }

    /// It opens by itself when a gift holds clothes or furniture.
    void LeaveEditor() {
        // Looks among the current targets first, so the call does nothing when the editor has
        // stayed closed.
        if (Run("targets").find("Editor/Done") != std::string::npos) Run("tap name:Editor/Done\nwait 1");
    }

    /// A finger that stays on the pet: it travels `there` and back before it rests, then lets go after two seconds.
    void Stroke(Vec2 there) {
        const Vec2 start = Player().Locate("name:Touch");
        Input::Current().PointerDown(start);
        // A frame passes before each move, so the press and the far point are handled separately.
        // The finger ends where it began, so a stroke can be told from a hold only by the way it
        // travelled.
        for (const Vec2& point : {start + there, start}) {
            Player().Frames();
            Input::Current().PointerMove(point);
        }
        Player().Wait(2);
        Input::Current().PointerUp(start);
        Player().Frames();
    }
};

TEST_F(PetsScreen, AnAdoptedPetIsPaidForOnceAndStays) {
    Run("tap name:Offer/Portrait\nwait 1\ntap name:Buttons/Pay\nwait 1");
    // The offer costs 10 of the 100 coins.
    EXPECT_EQ(Balance(Coins), 90);
    EXPECT_EQ(Get<SlotsManager>().VisibleSlots().size(), 1u);
    EXPECT_EQ(Get<PetGenerator>().GeneratedPets().size(), 1u);

    // The second half reads the save back: the pet must still be there and must not be paid for
    // again.
    Restart();
    Visit();
    EXPECT_NE(Get<MovablePetLocator>().Get("mossling"), nullptr);
    EXPECT_EQ(Balance(Coins), 90);
}

TEST_F(PetsScreen, NothingIsChargedForAPetThatCannotMoveIn) {
    AdoptMossling();
    // Five attempts follow, and none may cost anything: a pet already adopted, an unknown one, one
    // with only a locked room left, a new set of offers, and one that is too expensive.
    EXPECT_FALSE(Buy("mossling", 10));
    EXPECT_FALSE(Buy("dragon", 10));
    // Only the unknown pet reports an error. Taking it here keeps it from the destructor's check.
    EXPECT_EQ(TakeErrors().size(), 1u);
    Get<SlotsManager>().AddSlot("room_ember")->SetUnlocked(false);
    EXPECT_FALSE(Buy("emberkit", 10));
    Get<PetsViewMediator>().HandleReRollPetsClick(*New<ResourceQuestElement>(Coins, 5));
    EXPECT_EQ(Balance(Coins), 90);
    Run("tap name:Rooms/Next\nwait 1");

    // One coin more than the 90 left. The refusal also has to open a window.
    EXPECT_FALSE(Buy("puddlepup", 91));
    Run("wait 1");
    EXPECT_EQ(State().windows.size(), 1u);
}

TEST_F(PetsScreen, TheOffersAndThePrestigePanelTakeTurns) {
    AdoptMossling();
    // Offers first, prestige rewards second. Exactly one of them may be open after each tap.
    const auto open = [] {
        SceneObject& hud = *Scenes::Current().FindComponent<PetsView>()->GetObject().Find("HUD");
        return std::pair(hud.Find("Offers")->ActiveInHierarchy(), hud.Find("Prestige/Rewards")->ActiveInHierarchy());
    };
    Run("tap name:Prestige/Open\nwait 1");
    EXPECT_EQ(open(), std::pair(false, true));
    Run("tap name:HUD/Adopt\nwait 1");
    EXPECT_EQ(open(), std::pair(true, false));
    Run("tap name:Prestige/Open\nwait 1");
    EXPECT_EQ(open(), std::pair(false, true));
}

TEST_F(PetsScreen, ADoubleTapGrantsOneWishAndTheExcitedPetPaysOnce) {
    Put("flower_2", {3, 4});
    Put("flower_3", {2, 4});
    Put("flower_3", {4, 4});
    AdoptMossling();
    // Remembers the second wish itself, since its index in the list changes once the first is
    // granted.
    const Ref<PetQuestModel> kept = Wishes()[1];
    Run("tap name:First/Grant\ntap name:First/Grant\nwait 0.2");
    // The points arrive a while after the tap, so 0.2 seconds later there are none yet.
    EXPECT_EQ(PetNamed().Evolution().Points(), 0);

    Run("wait 2\ntap name:ShowDetails\nwait 0.5\ntap name:Growth/Gift\ntap name:ShowDetails\nwait 1");
    // One point and one flower taken show that the second tap of the pair did not grant anything
    // more.
    EXPECT_EQ(PetNamed().Evolution().Points(), 1);
    EXPECT_EQ(NameAt({3, 4}), "");
    EXPECT_EQ(NameAt({2, 4}), "flower_3");

    const int before = Balance(Coins);
    // The granted wish leaves the pet excited, and the first touch pays for that. The second touch
    // must leave the balance as it is.
    Run("tap name:Touch\nwait 3");
    const int paid = Balance(Coins);
    EXPECT_GT(paid, before);
    Run("tap name:Touch\nwait 2");
    EXPECT_EQ(Balance(Coins), paid);

    // The wish that was not granted is first in the list now, but has kept its place in the row.
    Run("tap name:Second/Grant\nwait 2");
    EXPECT_FALSE(Contains(Wishes(), kept));
    Run("tap name:Present/Open\nwait 1");
    EXPECT_EQ(Balance(Coins), paid + 15);
}

TEST_F(PetsScreen, APetTellsTapsHoldsAndStrokesApartWithoutTurningThePage) {
    AdoptMossling();
    auto& zone = *Scenes::Current().FindComponent<PetInteractionZone>();
    std::string gestures;
    zone.OnTap.Add(&zone, [&] { gestures += "tap "; });
    zone.OnHold.Add(&zone, [&] { gestures += "hold "; });
    zone.OnDragged.Add(&zone, [&] { gestures += "drag "; });
    const std::string room = RoomOnScreen();

    // Five inputs give five gestures, in order: one second held is a tap, two seconds a hold, a
    // stroke of 80 a drag, a stroke of 20 still a hold, and the drag across to another point a
    // tap. None of them may turn the page.
    Run("hold name:Touch 1\nwait 0.5\nhold name:Touch 2\nwait 0.5");
    Stroke({80, 0});
    Stroke({20, 0});
    Run("drag name:Touch at:1000,1200\nwait 1");
    EXPECT_EQ(gestures, "tap hold drag hold tap ");
    EXPECT_EQ(RoomOnScreen(), room);
}

TEST_F(PetsScreen, AnExcitedPetPaysOnceForAHoldOrAStroke) {
    Put("flower_2", {3, 4});
    Put("flower_3", {2, 4});
    Put("flower_3", {4, 4});
    AdoptMossling();
    Run("tap name:First/Grant\nwait 3");
    const int before = Balance(Coins);
    Run("hold name:Touch 2\nwait 3");
    const int held = Balance(Coins);
    EXPECT_GT(held, before);

    // Another granted wish makes the pet excited again, so the stroke has something to pay for.
    // The stroke after it must pay nothing.
    Run("tap name:Second/Grant\nwait 3");
    Stroke({80, 0});
    Run("wait 3");
    const int stroked = Balance(Coins);
    EXPECT_GT(stroked, held);
    Stroke({80, 0});
    Run("wait 3");
    EXPECT_EQ(Balance(Coins), stroked);
}

TEST_F(PetsScreen, ARefilledRowOfThreeNeitherDoublesNorLosesAWish) {
    AdoptMossling();
    Ripen(PetNamed());
    Run("tap name:Ready/Action\nwait 4");
    LeaveEditor();
    auto& row = *Scenes::Current().FindComponent<PetQuestController>(Search::IncludeInactive);
    // A set drops duplicates, so a wish shown twice would leave fewer than three entries and fail
    // the comparison below.
    const auto shown = [&] { return std::set{row.QuestByView(0), row.QuestByView(1), row.QuestByView(2)}; };
    // Granting the outer places and keeping the middle one gives a row that mixes old and new
    // wishes.
    for (const int place : {0, 2}) {
        ASSERT_TRUE(Get<QuestsManager>().TryCompleteQuest(*row.QuestByView(place)->Quest, "test", true));
        Run("wait 1");
    }
    // Setting the same pet again must not shuffle a wish out of the row or show one twice.
    row.SetData(&PetNamed());
    ASSERT_EQ(Wishes().size(), 3u);
    EXPECT_EQ(shown(), (std::set{Wishes()[0].Get(), Wishes()[1].Get(), Wishes()[2].Get()}));
}

TEST_F(PetsScreen, AHiddenWishRowLetsItsPetEvolveUnwatchedAndFollowsItAgainWhenShown) {
    AdoptMossling();
    auto& row = *Scenes::Current().FindComponent<PetQuestController>(Search::IncludeInactive);
    const Slider& need = *row.GetObject().Find("Need")->GetComponent<Slider>();
    Pet& pet = PetNamed();
    PetDemand& demand = *pet.Demands().front();
    // Evolves the model directly, without price or animation, then gives the bar a value to
    // follow.
    const auto evolveTo = [&](float points) {
        pet.Evolve();
        demand.SetPoints(points);
        Run("wait 1");
    };

    row.GetObject().SetActive(false);
    // The bar has to keep this value while its row is hidden, although the demand drops to zero.
    const float shown = need.GetValue();
    evolveTo(0);
    EXPECT_NEAR(need.GetValue(), shown, 0.01f) << "a hidden bar would have fallen to nothing";

    row.GetObject().SetActive(true);
    // Shown again, the row must have picked the pet up again, so the bar now follows the same
    // change.
    evolveTo(0);
    EXPECT_FLOAT_EQ(need.GetValue(), demand.Progress);
}

TEST_F(PetsScreen, PagesThatAreBuiltAgainLetTheOldOnesGo) {
    const auto page = [] {
        const auto* screen = Scenes::Current().FindComponent<PetsView>();
        auto& scroller = *screen->GetObject().Find("Rooms")->GetComponent<RecycleScrollerSnap>();
        // The cast gives null if the current page is not a room's view model.
        return Ref<SlotViewModel>(dynamic_cast<SlotViewModel*>(scroller.GetModel(scroller.CurrentIndex())));
    };
    // The reference keeps the old page's model alive after the pages are rebuilt, so the test can
    // still listen to it.
    const Ref<SlotViewModel> empty = page();
    AdoptMossling();
    const Ref<SlotViewModel> lived = page();
    ASSERT_NE(lived, empty);
    EXPECT_NO_THROW(Player().Locate("name:Touch"));

    std::string changed;
    empty->OnChanged.Add(empty, [&] { changed += "old "; });
    lived->OnChanged.Add(lived, [&] { changed += "new "; });
    // Both models listen for a change of the same room. Only the one on screen may react: an "old"
    // in the string would mean the replaced page is still subscribed.
    Get<SlotsManager>().GiveLevel(RoomOnScreen(), 1);
    EXPECT_EQ(changed, "new ");
    EXPECT_EQ(page(), lived);
}

TEST_F(PetsScreen, AnotherPetsWishesLeaveTheRowAlone) {
    Put("flower_2", {3, 4});
    ASSERT_TRUE(Buy("emberkit", 0));
    ASSERT_TRUE(Buy("mossling", 0));
    Run("wait 1");
    // Removing the other pet's wishes must not disturb the row on screen, so the tap still grants
    // this pet's first wish and earns its point.
    Get<PetsQuestsSource>().DestroyAllQuests("emberkit");
    Run("tap name:First/Grant\nwait 1");
    EXPECT_EQ(PetNamed().Evolution().Points(), 1);
}

TEST_F(PetsScreen, APetLeftAloneSleepsAndPaysOnceForWaking) {
    AdoptMossling();
    Run("wait 127");
    // Set to zero after the long wait, so the 10 below can only come from the two taps. The first
    // wakes the pet and pays, the second must not.
    SetBalance(Energy, 0);
    Run("tap name:Touch\nwait 3\ntap name:Touch");
    EXPECT_EQ(Balance(Energy), 10);
}

TEST_F(PetsScreen, AnEvolutionIsEarnedFirstAndHappensOnce) {
    AdoptMossling();
    // Runs the command without the button, so it can also be sent at moments when the interface
    // would not offer it.
    const auto command = [] { Get<ICommandLocator>().Execute(*New<EvolvePetCommand>("mossling")); };
    // Refused for lack of points, and the next one because a gift still waits, although the bar is
    // full.
    command();
    PetNamed().Evolution().SetPoints(100);
    command();
    Run("wait 2");
    EXPECT_EQ(Balance(Coins), 90) << "a gift is still waiting";

    Run("tap name:Present/Open\nwait 2");
    LeaveEditor();
    SetBalance(Energy, 0);
    auto& resources = Get<GameResourcesManager>();
    Names paid;
    resources.OnResourceChanged.Add(&resources, [&](GameResourceType type, int, const std::string& reason) {
        paid.push_back(fmt::format("{} {}", Value(type).ToString(), reason));
    });
    Run("tap name:Price/Evolve\nwait 0.7");
    // Sent again while the evolution started by the tap is running, here after 0.7 seconds and
    // once more at about 1.35. Neither may pay or reward a second time.
    command();
    Run("wait 0.65");
    command();
    Run("wait 3.5");
    EXPECT_EQ(Balance(Coins), 95);
    EXPECT_EQ(Balance(Energy), 20);
    EXPECT_EQ(paid, (Names{"Energy EvolutionReward", "Coins Evolution"})) << "the final reward comes first";
    // The handler writes to a local list, and the fixture's destructor runs after the locals are
    // gone, so it has to be taken off here.
    resources.OnResourceChanged.RemoveAll(&resources);
    EXPECT_EQ(Wishes().size(), 3u);

    Restart();
    EXPECT_EQ(PetNamed().Evolution().Level(), 1);
}

TEST_F(PetsScreen, AnEvolutionThatCanNoLongerBePaidChangesNothingAndFreesTheSave) {
    AdoptMossling();
    Ripen(PetNamed());
    SetBalance(Energy, 0);
    Run("tap name:Ready/Action");
    // The coins go after the tap but before the price is taken. The payment then fails, so there
    // must be neither a new level nor the final energy reward.
    SetBalance(Coins, 3);
    Run("wait 2");
    EXPECT_EQ(PetNamed().Evolution().Level(), 0);
    EXPECT_EQ(Balance(Energy), 0);

    Run("tap name:Ready/Action\nwait 1");
    EXPECT_EQ(State().windows.size(), 1u) << "the shop is offered";
    // Coming back with 3 coins shows that the failed evolution did not keep the game from saving.
    Restart();
    EXPECT_EQ(Balance(Coins), 3);
}

TEST_F(PetsScreen, AGrownPetMovesOutAndItsRoomCanBeImproved) {
    AdoptMossling();
    for (int level = 0; level < 3; ++level) {
        Ripen(PetNamed());
        Run("tap name:Ready/Action\nwait 3");
        LeaveEditor();
    }
    ASSERT_TRUE(PetNamed().IsGrown());
    const int coins = Balance(Coins);
    // The pet is grown already, so one more evolution, even at no cost, must not stop it from
    // moving out below.
    Get<PetsViewMediator>().PetEvolve(PetNamed(), 0);
    Run("wait 2\ntap name:Grown/Action\nwait 1\ntap name:Room/Improve\nwait 1");
    // The improvement costs 20 coins and raises the emptied room from level 0 to 1.
    EXPECT_EQ(Balance(Coins), coins - 20);
    EXPECT_EQ(Get<SlotsManager>().FindSlot("room_moss")->Level(), 1);
    EXPECT_EQ(Get<MovablePetLocator>().Get("mossling"), nullptr);
}

TEST_F(PetsScreen, AParameterTurnsToThePetsOwnPageAndEvolvesNoOther) {
    // The locked room comes before the pet's among the rooms, but after it among the pages.
    Get<SlotsManager>().AddSlot("room_puddle")->SetUnlocked(false);
    AdoptMossling();
    Run("tap name:Adopt\nwait 1\ntap name:Offer/Buy\nwait 1");
    EXPECT_EQ(RoomOnScreen(), "room_ember");
    // Both pets are ready, so evolving the wrong one would show up as a level on it.
    Ripen(PetNamed("emberkit"));
    Ripen(PetNamed());

    auto& screen =
        *Weak<PetsView>(Get<MovablePetLocator>().Get("emberkit")->GetObject().GetComponentInParent<PetsView>());
    // Asks for a pet that is not there. The ripe emberkit on screen must not evolve in its place.
    screen.SetParam(PetsView::Args{.PetID = "puddlepup", .TryEvolve = true}, true);
    Run("wait 2");
    EXPECT_EQ(PetNamed("emberkit").Evolution().Level(), 0);
    screen.SetParam(PetsView::Args{.PetID = "mossling", .TryEvolve = true}, true);
    Run("wait 3");
    LeaveEditor();
    Run("tap name:HUD/Back\nwait 1");
    EXPECT_EQ(PetNamed().Evolution().Level(), 1);

    // The popup's action has to lead back to the pet's own room after the screen was left.
    Get<PetBuyPopupModelFactory>().Create("emberkit", nullptr, nullptr)->GoToPetAction();
    Run("wait 1");
    EXPECT_EQ(RoomOnScreen(), "room_ember");
}

TEST_F(PetsScreen, AHiddenHUDStillShowsTheRoomAndACollectedPetWithoutOneEvolvesNoOther) {
    AdoptMossling();
    Ripen(PetNamed());
    // Adds the pet to the collection only. It owns clothes but lives in no room.
    Get<PetsCustomizationsManager>().AddPet("emberkit");
    auto& screen =
        *Weak<PetsView>(Get<MovablePetLocator>().Get("mossling")->GetObject().GetComponentInParent<PetsView>());
    SceneObject& hud =
        Weak<PetHUDController>(screen.GetObject().GetComponentInChildren<PetHUDController>())->GetObject();
    // With the HUD hidden the mediator has no current room. Setting a parameter has to restore it
    // without the HUD being shown.
    hud.SetActive(false);
    ASSERT_FALSE(Get<PetsViewMediator>().CurrentSlot());

    screen.SetParam(PetsView::Args{.PetID = "emberkit", .TryEvolve = true}, true);
    ASSERT_TRUE(Get<PetsViewMediator>().CurrentSlot());
    EXPECT_EQ(RoomOnScreen(), "room_moss");
    hud.SetActive(true);
    Run("wait 3");
    // The named pet has no page, and the ripe one on screen must not be evolved instead.
    EXPECT_EQ(PetNamed().Evolution().Level(), 0);

    screen.SetParam(PetsView::Args{.TryEvolve = true}, true);
    Run("wait 3");
    LeaveEditor();
    EXPECT_EQ(PetNamed().Evolution().Level(), 1) << "the pet on screen, when none is named";
}

TEST_F(PetsScreen, ADemandBarJumpsForTheSmallestChangesAndGlidesOnceForOthers) {
    AdoptMossling();
    Ripen(PetNamed());
    ASSERT_FALSE(PetNamed().IsDecaying()) << "no tick may come between";
    PetDemand& demand = *PetNamed().Demands().front();
    SceneObject& need = Show("pets/need", {540, 900});
    auto& bar = *Weak<PetDemandView>(need.GetComponent<PetDemandView>());
    const Image& fill = *Weak<Image>(need.Find("Bar/Fill")->GetComponent<Image>());

    // 25 points give half a bar, so full is 50 points. The first value after Reinitialize is set
    // at once.
    demand.SetPoints(25);
    bar.Reinitialize(demand);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.5f);
    // A change of 0.002 points is 0.00004 of the bar, small enough to be applied without a glide.
    demand.SetPoints(25.002f);
    EXPECT_FLOAT_EQ(fill.FillAmount(), demand.Progress) << "below the threshold";

    demand.SetPoints(34);
    EXPECT_NEAR(fill.FillAmount(), 0.5f, 0.001f);
    Run("wait 0.5");
    // 34 points are 0.68 of the bar. Half a second into a glide of one second it stands midway:
    // 0.5 + 0.18 / 2 = 0.59.
    EXPECT_NEAR(fill.FillAmount(), 0.59f, 0.03f);
    // Asks for the same target in mid-glide. If that started a new glide, the bar would still be
    // moving 0.6 seconds later.
    bar.SetProgress();
    Run("wait 0.6");
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.68f) << "the same value again did not start over";

    demand.SetPoints(5);
    // Binding again drops the glide and jumps straight to 5 / 50 = 0.1.
    bar.Reinitialize(demand);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.1f);
}

TEST_F(PetsScreen, AGiftListsWhatHasAnIconAtItsPlaceInTheGift) {
    SceneObject& details = Show("pets/details", {540, 900});
    auto& gift = *Weak<PetGiftContentView>(details.GetComponentInChildren<PetGiftContentView>(Search::IncludeInactive));
    SceneObject& items = *details.Find("Growth/Contents/Items");
    // Something else in the list shows that each item takes its own place rather than the next free one.
    SceneObject::Create("Ribbon", &items);
    // Gives the label's text for an item and the object's name for a child without a label, so the
    // ribbon shows up among the amounts.
    const auto shown = [&] {
        Names children;
        for (const auto& child : items.Children()) {
            const auto* label = child->GetComponentInChildren<Label>();
            children.push_back(label ? label->Text() : child->Name);
        }
        return children;
    };
    const auto coins = [](int amount) { return New<ResourceQuestElement>(Coins, amount); };
    EvolutionRewardSettings content{.ExchangeElements = {coins(3), coins(4), coins(5)}};
    gift.Init(content);
    // The middle element has no icon and gets no item, but still counts as a place. The ribbon
    // therefore ends up between x3 and x1, and the three items of the first Init must be gone.
    content.ExchangeElements = {coins(3), New<MergeItemQuestElement>(), coins(1)};
    gift.Init(content);
    EXPECT_EQ(shown(), (Names{"x3", "Ribbon", "x1"}));

    gift.Init({});
    EXPECT_EQ(shown(), Names{"Ribbon"});
    gift.Show();
    Run("wait 0.5");
    EXPECT_FALSE(items.ActiveInHierarchy()) << "nothing to show";
}

TEST_F(PetsScreen, AReplacedPetObjectLeavesItsSuccessorInTheLocator) {
    AdoptMossling();
    auto& locator = Get<MovablePetLocator>();
    MovablePet& old = *Weak<MovablePet>(Cast<MovablePet>(locator.Get("mossling")));
    auto& successor = *Show("pets/room_cell", {0, 0}).GetComponentInChildren<MovablePet>(Search::IncludeInactive);
    // The successor takes over the entry before the old object is cleared. Clearing must then
    // remove only an entry that still points to the object itself.
    successor.SetPet(&PetNamed());
    old.Clear();
    EXPECT_EQ(locator.Get("mossling"), &successor);
    EXPECT_EQ(old.PetID(), "");
}

TEST_F(PetsScreen, APriceIsComparedWithItsOwnResource) {
    SetBalance(Crystals, 30);
    // The fixture left 100 coins, enough for 50, so a button that compared the price with coins
    // would be active here.
    const auto price = New<ResourceQuestElement>(Crystals, 50);
    const auto button = Get<BuyEvolutionButtonModel::Factory>().Create(price, nullptr);
    EXPECT_EQ(button->Text(), "30/50");
    EXPECT_FALSE(button->Active());
    SetBalance(Crystals, 80);
    // The same button follows the new balance without being created again, and the amount shown
    // stops at the price: 50, not 80.
    EXPECT_EQ(button->Text(), "50/50");
    EXPECT_TRUE(button->Active());
}

TEST_F(PetsScreen, ATapOnASegmentSpendsTheChargesUpToIt) {
    auto& bar = *Show("pets/top_panel", {0, 0}).GetComponentInChildren<EvolutionProgressBar>(Search::IncludeInactive);
    bar.GetObject().Parent()->SetActive(true);
    bar.Init(6);
    // Two segments are filled and three charges are ready, so the charges cover segments 2, 3 and
    // 4, counted from 0.
    bar.SetProgress(2, 3, false);
    std::vector<int> spent;
    bar.OnChargeClick.Add(&bar, [&](int charges) { spent.push_back(charges); });
    // Segment 0 is filled already and segment 5 lies beyond the charges, so neither reports a
    // click. Segment 3 needs the charges for 2 and 3, which makes 2.
    for (const int segment : {0, 3, 5}) bar.GetObject().Child(segment).GetComponent<Button>()->OnClick();
    EXPECT_EQ(spent, std::vector{2});
}

TEST_F(PetsScreen, OnlyEmptyRoomsHaveAButtonToTheMap) {
    Get<SlotsManager>().AddSlot("room_ember");
    SceneObject& row = Show("pets/empty_rooms", {0, 400});
    // Two empty rooms give two buttons. Adopting a pet has to take one away while the row is
    // showing.
    EXPECT_EQ(row.ChildCount(), 2);
    ASSERT_TRUE(Buy("mossling", 0));
    EXPECT_EQ(row.ChildCount(), 1);

    auto& status = *Show("pets/status_button", {200, 400}).GetComponent<PetStatusView>();
    status.Reinitialize(PetNamed(), nullptr);
    status.SetIconStatus(PetStatusView::Status::ReadyToGift);
    Run("wait 1\ntap name:empty_room_button\nwait 1");
    EXPECT_TRUE(Get<IGameStateController>().CheckGameplayType(GameplayTypeExtended::MAP));
}

}  // namespace
}  // namespace Fernhollow
