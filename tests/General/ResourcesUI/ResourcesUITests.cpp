/*
 * Checks what the counters, the price button and the amount widget show for the balances and
 * elements given to them. The counter tests spawn the top bar under the booted interface, change a
 * balance through the resource manager and read the labels back. Some labels change over time, so
 * those tests run frames before they compare.
 */
#include "Engine/Render/Graphics/Image.h"
#include "General/GameResources/Logic/ExperienceResource.h"
#include "General/GameResources/Logic/RegeneratedResource.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "General/ResourcesUI/Counters/AccumulatedResourceHUD.h"
#include "General/ResourcesUI/Prices/PriceButton.h"
#include "General/ResourcesUI/Prices/ResourceQuestElementWidget.h"
#include "Subsystem/UI/HUD/HUDElement.h"
#include "Subsystem/UI/Windows/InfoWindow.h"
#include "tests/General/ResourcesUI/Support/PricesTest.h"

namespace Fernhollow {

namespace {

struct ResourcesUI : PricesTest {
    ResourcesUI() { Boot(); }

    /// The top bar's counters, without the buttons that other modules add to them.
    void ShowCounters(const std::string& coinsType = "Coins") {
        // The given type is spliced into the coin counter's settings, so a test can point that
        // counter at another resource. The parent object comes from the interface, so Boot must
        // have run before.
        Spawn(R"(
            anchor: stretch
            components:
              HUDHierarchy: { groups: [.] }
              HUDGroup: { elements: { Top: ./Top, SoftCurrency: ~Coins, Energy: ~Energy, Experience: ~Level, HardCurrency: ~Crystals } }
            children:
              Top: { use: hud/counters, set: { Coins.AccumulatedResourceHUD.type: )" +
                  coinsType + " } }",
              &Find("SafeArea"));
        Settle();
    }
};

TEST_F(ResourcesUI, ACounterTicksToTheBalanceAndOpensItsWindow) {
    ShowCounters();
    EXPECT_EQ(TextOf("Coins/Label"), "6");
    Resources().AddResource(Coins, 1274, "Test");
    // The label moves from 6 towards 6 + 1274 = 1280, and after six frames it must be strictly in
    // between.
    Frames(6);
    EXPECT_THAT(std::stoi(TextOf("Coins/Label")), testing::AllOf(testing::Gt(6), testing::Lt(1280)));
    RunFor(1);
    EXPECT_EQ(TextOf("Coins/Label"), "1280");

    Tap("Coins/Plus");
    EXPECT_FALSE(UI().IsSomeWindowShowing());
    // Without a target window the plus button opened nothing; with one set, the same tap does.
    Find("Coins").GetComponent<AccumulatedResourceHUD>()->targetWindow = {
        UIWindowType::Info, New<InfoWindow::WindowParams>("No internet", "Internet connection not found")};
    Tap("Coins/Plus");
    EXPECT_TRUE(UI().IsSomeWindowShowing());
}

TEST_F(ResourcesUI, EnergyCountsDownOnlyBelowItsCeiling) {
    ShowCounters();
    EXPECT_FALSE(Find("Energy").Find("Countdown")->ActiveSelf());
    Resources().AddResource(Energy, -1, "Test");
    // At full energy there is no timer, so it can be read only after the drop to 99, and this
    // reference must not be used after the refill to 100.
    const Timer& timer = *Resources().GetResource(Energy)->As<RegeneratedResource>()->timer;
    const std::string full = TextOf("Countdown/Label");
    EXPECT_EQ(full, Timer::TicksToString(timer.DurationTicks()));
    RunFor(2);
    EXPECT_NE(TextOf("Countdown/Label"), full);
    Resources().AddResource(Energy, 1, "Test");
    EXPECT_FALSE(Find("Energy").Find("Countdown")->ActiveSelf());
}

TEST_F(ResourcesUI, ExperienceShowsItsStepUntilTheHighestLevel) {
    // The steps are replaced before the counters appear. With two entries the highest level is 2,
    // reached at 100 experience: 40 fills 0.4 of the ring, and the next 60 turn the label to
    // "max".
    Resources().GetResource(Experience)->As<ExperienceResource>()->progressionSteps = {0, 100};
    ShowCounters();
    Resources().AddResource(Experience, 40, "Test");
    EXPECT_EQ(TextOf("Progress/Label"), "40/100");
    EXPECT_FLOAT_EQ(Find("Ring").GetComponent<Image>()->FillAmount(), 0.4f);
    Resources().AddResource(Experience, 60, "Test");
    EXPECT_EQ(TextOf("Number") + " " + TextOf("Progress/Label"), "2 max");
    EXPECT_EQ(Find("Ring").GetComponent<Image>()->FillAmount(), 1);
}

TEST_F(ResourcesUI, ACounterOfTheWrongKindIsReportedAndTheOthersWork) {
    ShowCounters("Experience");
    // The coin counter cannot show experience. That gives one error, and the crystal counter
    // beside it still fills in.
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(TextOf("Crystals/Label"), "95");
}

TEST_F(ResourcesUI, APriceButtonShowsAnAmountAFreeWordOrAStorePrice) {
    SceneObject& object = Spawn("use: ui/price_button");
    auto& price = *object.GetComponent<PriceButton>();
    const auto look = [&] {
        // Puts the whole look into one string: "icon " when the icon is visible, then the label,
        // then "off" when the button cannot be pressed.
        return (object.Find("Icon")->ActiveSelf() ? "icon " : "") + TextOf(object.Name + "/Label") +
               (price.Button().Interactable() ? "" : "off");
    };
    for (const auto& free : {Amount(0, Coins), Amount(5, None), SkipTickets(1)}) {
        // Each round starts from the disabled look, so "Free" cannot be left over from the round
        // before.
        price.Set("");
        EXPECT_EQ(look(), "off");
        price.Set(*free);
        EXPECT_EQ(look(), "Free");
    }
    price.Set(*Amount(12, Coins));
    EXPECT_EQ(look(), "icon 12");
    price.Set("$1.99");
    EXPECT_EQ(look(), "$1.99");
}

TEST_F(ResourcesUI, AnElementWidgetFormatsItsAmountAndHidesWithoutOne) {
    SceneObject& object = Spawn("use: ui/resource_amount");
    auto& widget = *object.GetComponent<ResourceQuestElementWidget>();
    // The format is set before the model, and {0} stands for the amount, so 7 reads "+7".
    widget.format = "+{0}";
    widget.SetModel(Amount(7, Coins));
    EXPECT_EQ(TextOf(object.Name + "/Label"), "+7");
    widget.SetModel({});
    EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace

}  // namespace Fernhollow
