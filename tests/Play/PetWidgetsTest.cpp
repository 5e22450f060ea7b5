/*
 * Plays through the widgets that show pets outside their own screen: the prestige row, the status
 * card, the present and ready gift popups, the map and the quest card. The fixture buys one pet
 * first, so its wishes and demands are there to act on. Tests mix scripted taps and waits with
 * direct calls to managers and views, then read the active components found in the scene. Many
 * checks depend on the time passed in the script, so changing a wait can change what is being
 * tested.
 */
#include <algorithm>

#include "Core/Pets/Model/PetDemand.h"
#include "Core/Pets/PetsManager.h"
#include "Core/Pets/Settings/DemandSettings.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Slider.h"
#include "Game/PetWidgets/Map/MapViewController.h"
#include "Game/PetWidgets/Presents/PresentPopup.h"
#include "Game/PetWidgets/Presents/PresentPopupItem.h"
#include "Game/PetWidgets/Presents/ShowReadyRewardPopupCommand.h"
#include "Game/PetWidgets/Prestige/PrestigeRewardsPanel.h"
#include "Game/PetWidgets/Status/PetStatusWidgetController.h"
#include "Game/PetWidgets/Status/PetStatusWidgetDemands.h"
#include "Game/PetWidgets/Status/PetStatusWidgetEvolutionSegment.h"
#include "Game/Pets/Pages/MovablePet.h"
#include "Game/Pets/Screen/PetsViewMediator.h"
#include "Game/Quests/Card/MergeQuestModel.h"
#include "Game/Quests/Card/QuestAvatarSetter.h"
#include "General/Quests/QuestsManager.h"
#include "Modules/Tools/Commands/ICommandLocator.h"
#include "Prestige/PrestigeRewardsManager.h"
#include "Submodule/Pets.Quests/PetsQuestsSource.h"
#include "Submodule/PetsGenerator/PetGenerator.h"
#include "Subsystem/UI/PetsWindowType.h"
#include "Subsystem/UI/UIManager.h"
#include "tests/Play/Support/PlayTest.h"

namespace Fernhollow {
namespace {

using enum GameResourceType;

class PetWidgets : public PlayTest {
protected:
    PetWidgets() {
        options.sandbox = true;
        Start();
        Run("wait 0.5");
        // Buying through the mediator skips the offer's interface. The tests rely on this pet:
        // Mossling() and Wish() dereference what they find without checking it.
        Get<PetsViewMediator>().TryBuyPet({"mossling", New<ResourceQuestElement>(Coins, 5)});
    }

    /// The evolution panel reports every bar that ends with the level rather than with a gift.
    ~PetWidgets() override {
        // Errors still waiting here fail the test, so a test that provokes one on purpose has to
        // take it first, as the map test does.
        Names errors = TakeErrors();
        std::erase_if(errors, [](const std::string& error) { return error.find("MaxRange") != std::string::npos; });
        EXPECT_EQ(errors, Names{});
    }

    void Visit() { Run("tap name:PetsButton\nwait 1"); }
    static Pet& Mossling() { return *Get<PetsManager>().GetPetByID("mossling"); }
    // Looks up the first wish at the time of the call. Once that wish is granted and leaves the
    // list, the next call gives a different one.
    static Quest& Wish() { return *Get<PetsQuestsSource>().Quests().front(); }
    static UIWindow* Window() { return Get<UIManager>().activeWindow(); }

    /// The switched-on ones in the interface.
    template <class T>
    static std::vector<T*> Shown() {
        return Scenes::Current().FindComponents<T>();
    }

    void OpenPresent(const std::vector<int>& amounts) {
        std::vector<RewardsItemsContainer::Reward> rewards;
        // Odd amounts become coins and even ones energy, so {15, 20} holds one reward of each
        // kind.
        for (const int amount : amounts)
            rewards.push_back({New<ResourceQuestElement>(amount % 2 ? Coins : Energy, amount)});
        Get<UIManager>().Show(PetsWindowType::RewardWindow, New<PresentPopup::Rewards>(rewards));
        // Long enough for the window to come up before the test looks at its contents.
        Run("wait 1.2");
    }
};

TEST_F(PetWidgets, ThePrestigeRowFollowsTheListAndPaysIntoTheInbox) {
    auto& rewards = Get<PrestigeRewardsManager>();
    const auto row = [] {
        // Gifts first, empty places second. The row has five places, so 2 gifts leave 3 empty.
        return std::pair(CountOf(Shown<PrestigeRewardItemView>()), CountOf(Shown<EmptyItemView>()));
    };
    // Beside the stars: the time until the next gift, or, with the row full, word that the gifts wait.
    const auto countdown = [] {
        const auto says = [](const std::string& text) {
            return std::ranges::any_of(Shown<Label>(), [&](const Label* label) { return label->Text() == text; });
        };
        return std::pair(says("Next gift in"), says("Gifts are ready!"));
    };
    rewards.SetRewards(2);
    Visit();
    Run("tap name:Prestige/Open\nwait 0.5");
    EXPECT_EQ(row(), std::pair(2, 3));
    EXPECT_EQ(countdown(), std::pair(true, false));

    // One gift more than the five places: the row grows to six and has no empty place. The row is
    // checked at once, while the text beside it is given a moment to follow.
    rewards.SetRewards(6);
    EXPECT_EQ(row(), std::pair(6, 0));
    Run("wait 0.1");
    EXPECT_EQ(countdown(), std::pair(false, true));
    // Dropping below five has to bring back both an empty place and the countdown.
    rewards.SetRewards(4);
    Run("wait 0.1");
    EXPECT_EQ(row(), std::pair(4, 1));
    EXPECT_EQ(countdown(), std::pair(true, false));

    // Taken before the tap, so the check is on the four gifts added and not on what the inbox held
    // already.
    const size_t inbox = State().inbox.size();
    Run("tap name:Rewards/Receive\nwait 2");
    EXPECT_EQ(row(), std::pair(0, 5));
    EXPECT_EQ(State().inbox.size(), inbox + 4);

    Run("tap name:Rewards/Info\nwait 1");
    Names chances;
    // The chances are shown with the same item view as the gifts, so the labels are read from
    // there, in the order the scene search returns them.
    for (auto* item : Shown<PrestigeRewardItemView>())
        chances.push_back(item->GetObject().GetComponentInChildren<Label>()->Text());
    EXPECT_EQ(chances, (Names{"60%", "40%", "45%", "40%", "15%"}));
    Run("tap name:Current/prestige_item\nwait 1");
    EXPECT_EQ(State().windows.back(), "MergeChainWindow");
}

TEST_F(PetWidgets, TheStatusShowsThePetAsItWasThenFillsAndLeavesUnlessPaused) {
    using Segment = PetStatusWidgetEvolutionSegment;
    // Counts through the Filled projection over the active segments, so a hidden status card gives
    // 0.
    const auto filled = [] { return std::ranges::count(Shown<Segment>(), true, &Segment::Filled); };
    const auto grant = [] { Get<QuestsManager>().TryCompleteQuest(Wish(), "test", true); };
    grant();
    // The three segments appear in the same frame as the grant but none is filled yet: the card
    // starts from the state before the wish and fills later.
    EXPECT_EQ(Shown<Segment>().size(), 3u);
    EXPECT_EQ(filled(), 0);
    Run("wait 1.5");
    EXPECT_EQ(filled(), 1);

    // A second wish fills at once, and gains no time.
    grant();
    Run("wait 0.1");
    EXPECT_GT(filled(), 1);
    // The first grant was about 3.2 seconds ago and the second only 1.7. The card must be gone
    // already, so the second grant did not restart its time.
    Run("wait 1.6");
    EXPECT_TRUE(Shown<Segment>().empty());

    PetStatusWidgetController& widget = *Shown<PetStatusWidgetController>().at(0);
    // While paused, the card outlasts its usual time and a tap as well. Once the pause ends it
    // must leave within half a second.
    widget.PauseHide();
    grant();
    Run("wait 4\ntap name:PetStatus/Card\nwait 1");
    EXPECT_FALSE(Shown<Segment>().empty());
    widget.UnpauseHide();
    Run("wait 0.5");
    EXPECT_TRUE(Shown<Segment>().empty());
}

TEST_F(PetWidgets, TheStatusDemandBarSlidesAtAnEvenPace) {
    // The bar is inactive until a wish is granted, hence the search that includes inactive
    // objects.
    auto& bar = *Scenes::Current().FindComponent<PetStatusWidgetDemands>(Search::IncludeInactive);
    const Slider& slider = *bar.GetObject().GetComponent<Slider>();
    PetDemand& demand = *Mossling().Demands().front();
    demand.SetPoints(demand.Settings().MaxPoints * 0.2f);
    // Puts the bar at 0.2. Changing the demand only after this leaves the way from 0.2 to 0.8 for
    // the tween to cover.
    bar.Reinitialize(Mossling().Demands());
    demand.SetPoints(demand.Settings().MaxPoints * 0.8f);
    bar.CreateProgressTweenSequence();

    // The tweens' default ease, which takes a second (the bar's default) to move evenly.
    std::vector<float> values;
    for (int quarter = 0; quarter < 4; ++quarter) {
        Run("wait 0.25");
        values.push_back(slider.GetValue());
    }
    // The bar covers 0.6 in one second, which is 0.15 a quarter: 0.2 + 0.15 = 0.35, then 0.5, 0.65
    // and 0.8. The tolerance leaves room for frame timing.
    EXPECT_THAT(values, testing::Pointwise(testing::FloatNear(0.02f), std::vector{0.35f, 0.5f, 0.65f, 0.8f}));
}

TEST_F(PetWidgets, AWishGrantedAmongTheOrdersShowsItsPetForAMoment) {
    using Segment = PetStatusWidgetEvolutionSegment;
    // Locating the button throws as long as the wish cannot be granted. The flowers placed next
    // make it appear.
    EXPECT_ANY_THROW(Player().Locate("name:Wish/Grant"));
    Put("flower_2", {3, 4});
    Put("flower_3", {2, 4});
    Put("flower_3", {4, 4});
    Run("wait 0.5");
    // Stays null if the flowers do not satisfy the first wish, which stops the test before it
    // taps. Otherwise it keeps the quest for the check that it has left the list.
    const Ref<Quest> granted = Get<PetsQuestsSource>().ModelByQuest(Wish())->CanBeComplete ? &Wish() : nullptr;
    ASSERT_TRUE(granted);

    Run("tap name:Wish/Grant\nwait 0.5");
    EXPECT_FALSE(Contains(Get<PetsQuestsSource>().Quests(), granted));
    EXPECT_FALSE(Shown<Segment>().empty());
    Run("wait 4");
    EXPECT_TRUE(Shown<Segment>().empty());
}

TEST_F(PetWidgets, APresentLaysOutItsRewardsAndAlwaysCloses) {
    // Seven amounts, one of them zero, must give six items.
    OpenPresent({15, 20, 0, 3, 4, 5, 6});
    const auto items = Shown<PresentPopupItem>();
    ASSERT_EQ(items.size(), 6u);
    EXPECT_LT(items[0]->GetObject().Position().x, items[1]->GetObject().Position().x);
    // The fifth item stands more than 100 below the second, so the items wrap into a further row.
    // Smaller y is lower.
    EXPECT_LT(items[4]->GetObject().Position().y, items[1]->GetObject().Position().y - 100);

    Get<UIManager>().Hide(PetsWindowType::RewardWindow);
    Run("wait 1");
    OpenPresent({15, 20});
    EXPECT_EQ(Shown<PresentPopupItem>().size(), 2u);
    // This tap comes while the present is still busy, so the window has to survive it and then
    // close within the next three seconds.
    Run("tap name:Anywhere\nwait 0.3");
    EXPECT_NE(Window(), nullptr);
    Run("wait 3");
    EXPECT_EQ(Window(), nullptr);

    // With nothing worth showing, the popup must still open and close on a tap instead of getting
    // stuck.
    OpenPresent({0});
    Run("tap name:Anywhere\nwait 0.5");
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(PetWidgets, TheReadyGiftOpensOnlyOverThePetsAndGivesBackWhatItBorrowed) {
    std::string events;
    // Runs the command with callbacks that write to one string, so both their order and their
    // number can be checked. The result tells whether the popup was opened.
    const auto show = [&](std::vector<Weak<Movable>> movables) {
        const auto model = New<ReadyRewardPopupModel>(
            std::move(movables), nullptr, [&] { events += "taken "; }, [&] { events += "closed"; }, true);
        return Get<ICommandLocator>().Execute(*New<ShowReadyRewardPopupCommand>(*model)).Result();
    };
    // The pets' screen is not open yet and there is no pet to show, so the command must refuse.
    EXPECT_FALSE(show({}));

    Visit();
    Movable& pet = *Get<MovablePetLocator>().Get("mossling");
    // The popup moves the pet under another parent while it is open. Remembering the first parent
    // lets the end of the test check that the pet came back to it.
    SceneObject* home = pet.GetObject().Parent();
    EXPECT_TRUE(show({pet}));
    Run("wait 1\ntap name:Panel/Pet\ntap name:Panel/Pet");
    EXPECT_NE(pet.GetObject().Parent(), home);
    EXPECT_EQ(events, "");

    Run("wait 1");
    Get<UIManager>().Hide(PetsWindowType::ReadyRewardPopup);
    Run("wait 1");
    // Nothing is reported while the popup is open, even after two taps on the pet. Hiding it gives
    // each callback once, taken before closed.
    EXPECT_EQ(events, "taken closed");
    EXPECT_EQ(pet.GetObject().Parent(), home);
    EXPECT_NEAR(pet.GetObject().Scale().x, 1, 0.001f);
}

TEST_F(PetWidgets, TheMapCloudsOverPetsOutOfReachAndReportsTaps) {
    auto& map = *Player().Spawn("pets/widgets/map").GetComponent<MapViewController>();
    // A hidden cloud may remain as a particle with a transparent start colour, so only those with
    // some alpha are counted.
    const auto clouds = [&] {
        const auto& particles = map.GetObject().GetComponentInChildren<ParticleSystem>()->Particles();
        return std::ranges::count_if(particles, [](const Particle& cloud) { return cloud.startColor.a > 0; });
    };
    Names tapped;
    map.PetClicked.Add(&map, [&](const std::string& petID) { tapped.push_back(petID); });
    map.Show();
    // Two places are tapped but only one may report a pet.
    Run("wait 1\ntap at:790,990\ntap at:350,1410");
    EXPECT_EQ(tapped, Names{"emberkit"});
    EXPECT_EQ(clouds(), 3);

    // Two of the three clouds go. The number 99 belongs to none and must be ignored.
    map.HideClouds({4, 5, 99});
    Run("wait 2");
    EXPECT_EQ(clouds(), 1);

    SetBalance(Coins, 300);
    // 300 of 1200 coins is exactly 0.25.
    EXPECT_EQ(map.GetProgress(New<ResourceQuestElement>(Coins, 1200)), 0.25f);
    map.FocusOnItem("nobody", true);
    // Taking the expected error here also keeps the fixture's destructor from failing the test.
    EXPECT_TRUE(TakeErrors().at(0).ends_with("Pet view with id nobody not found"));
}

TEST_F(PetWidgets, AQuestCardShowsItsPet) {
    SceneObject& card = Spawn("components: { Image: {}, QuestAvatarSetter: { memberBinding: Quest, Avatar: . } }");
    card.GetComponent<QuestAvatarSetter>()->SetModel(&Wish());
    EXPECT_EQ(card.GetComponent<Image>()->GetSprite(), Mossling().Evolution().Avatar());

    const auto model = New<MergeQuestModel>(&Mossling(), nullptr);
    const Sprite* before = model->Portrait();
    bool changed = false;
    model->OnChange.Add(&card, [&] { changed = true; });
    // Emptying the demands must both raise the change event and give a different portrait, not
    // just one of the two.
    for (const auto& demand : Mossling().Demands()) demand->SetPoints(0);
    EXPECT_TRUE(changed);
    EXPECT_NE(model->Portrait(), before);
}

}  // namespace
}  // namespace Fernhollow
