/*
 * Builds item widgets from inline templates and checks which of their children are showing as the
 * model behind them changes. Each test spawns a widget, hands it an item, an item model or the
 * selection model through SetModel, and then drives it by direct calls or by scripted taps and
 * clock jumps. The board is emptied first, so a test works with the items it puts down itself.
 */
#include "Core/Merge/Generators/IMergeItemSpawner.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Core/Merge/Selection/MergeScreenModel.h"
#include "Engine/Text/Label.h"
#include "General/Entities/EntityInstance.h"
#include "General/Entities/EntityModel.h"
#include "Submodule/MergePanels/Item/InfoChainButton.h"
#include "Submodule/MergePanels/Item/MergeItemButtons.h"
#include "Submodule/MergePanels/Item/MergeItemInfoWidget.h"
#include "Submodule/MergePanels/Item/SellDeleteButtonsSwitcher.h"
#include "tests/Play/Support/PlayTest.h"

namespace Fernhollow {

namespace {

/// The small widgets that a template can put together in place of the item panel.
class ItemWidgetsTest : public PlayTest {
protected:
    void SetUp() override {
        Start();
        ClearBoard();
    }

    // Lists the direct children whose own active flag is set, in child order; grandchildren are
    // not looked at.
    static Names Shown(const SceneObject& widget) {
        Names shown;
        for (const SceneObject* child : widget.Children()) {
            if (child->ActiveSelf()) shown.push_back(child->Name);
        }
        return shown;
    }
};

TEST_F(ItemWidgetsTest, TheInfoWidgetFollowsALockFromClosedToOpen) {
    SceneObject& widget = Spawn(R"(
        components: { MergeItemInfoWidget: { _infoContainer: ./Info, _actionContainer: ./Action } }
        children:
          Info:
            components: { ViewModelContainer: { memberBinding: MergeItemInfoModel } }
          Action:
            components: { ViewModelContainer: { memberBinding: MergeItemActionModel } }
            children:
              Act: { use: ui/button_green, components: { ViewModelAction: { binding: MergeItemActionModel.InvokeAction } } }
              Title: { components: { Label: {}, ViewModelText: { memberBinding: MergeItemActionModel.Title } } })");
    const Label& title = *widget.Find("Action/Title")->GetComponent<Label>();
    widget.GetComponent<MergeItemInfoWidget>()->SetModel(&Put("parcel_1", {0, 8}));
    EXPECT_EQ(title.Text(), "Open");

    Run("wait 0.1\ntap name:Action/Act\nwait 1.5");
    EXPECT_THAT(title.Text(), testing::StartsWith("Opening\n"));
    // Jumping the clock past the end of the opening takes the action part away, while the info
    // stays.
    Run("clock +125\nwait 0.2");
    EXPECT_EQ(Shown(widget), Names{"Info"});
}

TEST_F(ItemWidgetsTest, TheButtonsOfferASkipOnlyWhileTheirOwnGeneratorIsEmpty) {
    SceneObject& widget = Spawn(R"(
        components:
          MergeItemButtons: { sellGroup: ./Sell, sellIcon: ./Sell/Icon, sellLabel: ./Sell/Label, sellFormat: "+{0}",
                              skipGroup: ./Skip, skipLabel: ./Skip/Label }
        children: { Sell: { use: ui/button_price }, Skip: { use: ui/button_price } })");
    auto& buttons = *widget.GetComponent<MergeItemButtons>();
    const auto showAndEmpty = [&](EntityInstance& shown, EntityInstance& generator) {
        // The generator is the model first and is then replaced, so a widget still listening to
        // its former model would react when that one runs empty.
        buttons.SetModel(&generator);
        buttons.SetModel(&shown);
        // One charge is left, so the single click spends it and empties the generator.
        generator.GetBaseBehaviour<IMergeItemSpawner>()->Amount = 1;
        MergeItemBaseBehaviour::Of(generator).ExecuteClick();
    };
    showAndEmpty(Put("flower_3", {0, 8}), Put("basket_2", {1, 8}));
    EXPECT_EQ(Shown(widget), Names{"Sell"});
    EXPECT_EQ(buttons.sellLabel->Text(), "+4");

    EntityInstance& basket = Put("basket_2", {3, 4});
    showAndEmpty(basket, basket);
    EXPECT_EQ(Shown(widget), Names{"Skip"});
    // After the jump the recharge is over, so the skip goes, and no sell button comes in its
    // place.
    Run("clock +600\nwait 0.2");
    EXPECT_EQ(Shown(widget), Names{});
}

TEST_F(ItemWidgetsTest, TheSwitcherSellsFromItsMinimumAndNothingThatIsCovered) {
    SceneObject& widget = Spawn(R"(
        components:
          SellDeleteButtonsSwitcher:
            { memberBinding: MergeScreenModel.selectedItem, sellButton: ./Sell, deleteButton: ./Delete, minimumAmount: 4 }
        children: { Sell: {}, Delete: {} })");
    auto& screen = Get<MergeScreenModel>();
    widget.GetComponent<SellDeleteButtonsSwitcher>()->SetModel(&screen);
    EXPECT_EQ(Shown(widget), Names{});
    screen.SetSelectedItem(&Put("flower_3", {0, 8}));
    // flower_3 sells for 4, as the "+4" of the buttons test shows, and the minimum of 4 is
    // inclusive; flower_2 falls below it and gets Delete.
    EXPECT_EQ(Shown(widget), Names{"Sell"});
    screen.SetSelectedItem(&Put("flower_2", {1, 8}));
    EXPECT_EQ(Shown(widget), Names{"Delete"});
    screen.SetSelectedItem(&Put("flower_3", {2, 8}, {"cobweb"}));
    EXPECT_EQ(Shown(widget), Names{});
}

TEST_F(ItemWidgetsTest, TheChainButtonShowsOnlyForAKindOfItem) {
    SceneObject& widget = Spawn(R"(
        components: { InfoChainButton: { button: ./Chain } }
        children: { Chain: { use: ui/button_info } })");
    auto& button = *widget.GetComponent<InfoChainButton>();
    // With no item model the button hides; a real one brings it back, and the tap then opens the
    // chain window.
    button.SetModel({});
    EXPECT_EQ(Shown(widget), Names{});
    button.SetModel(Put("flower_3", {0, 8}).model.Get());
    Run("wait 0.1\ntap name:Spawned/Chain\nwait 0.5");
    EXPECT_EQ(State().windows, Names{"MergeChainWindow"});
}

}  // namespace

}  // namespace Fernhollow
