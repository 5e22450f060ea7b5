/*
 * Plays single items on an emptied board and checks what the panel for the selected item shows and
 * does: selling and undoing, opening locks, paying to skip a wait, and the chain window behind its
 * info button. Tests put items into cells, select them with a tap, and read the panel back through
 * Buttons and Facts. Effects are then checked on the balances, the generators and the board
 * itself. Some later tests leave the panel and check the order marker and the reward inbox. SetUp
 * starts the game, so the helpers can be used from a test's first line.
 */
#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardCell.h"
#include "Core/Merge/Covers/MergeCoverBaseBehaviour.h"
#include "Core/Merge/Generators/IMergeItemSpawner.h"
#include "Core/Merge/Generators/MergeItemSpawnerCooldownBehaviour.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Core/Merge/Rewards/RewardsQueueManager.h"
#include "Core/Merge/Selection/MergeScreenModel.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"
#include "General/Entities/EntityInstance.h"
#include "General/Entities/EntityModel.h"
#include "General/FreeTickets/FreeTicketType.h"
#include "General/FreeTickets/FreeTicketsManager.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/Quests/Quest.h"
#include "General/Quests/QuestsManager.h"
#include "Submodule/MergePanels/Item/MergeItemInfoWidget.h"
#include "Submodule/MergeView/Input/SelectedItemControllerBase.h"
#include "Subsystem/UI/UIManager.h"
#include "Subsystem/UI/UIWindow.h"
#include "tests/Play/Support/PlayTest.h"
#include "tools/drive/Sight.h"

namespace Fernhollow {

namespace {

using enum GameResourceType;

class ItemPanelTest : public PlayTest {
protected:
    void SetUp() override {
        Start();
        ClearBoard();
    }

    void Select(Vec2Int cell) {
        Run("wait 0.4\ntap cell:" + std::to_string(cell.x) + "," + std::to_string(cell.y) + "\nwait 0.2");
    }

    /// Those of the panel's buttons that can be tapped.
    Names Buttons() {
        const std::string targets = Run("targets");
        // Starts with the full list and strikes out what the target list lacks, so the result
        // keeps this order however the targets are listed. With just ItemPanel/Skip among them it
        // is {"Skip"}. A button missing from this list goes unnoticed by the tests.
        Names shown{"Sell", "Remove", "Undo", "Skip", "Open"};
        std::erase_if(shown,
                      [&](const std::string& name) { return targets.find("ItemPanel/" + name) == targets.npos; });
        return shown;
    }

    /// The texts beside the item's name, from the registry of item descriptions.
    static Names Facts() {
        // Inactive objects are searched too, because the panel is hidden while nothing is
        // selected; the widget must still be found to learn that, and the answer is then an empty
        // list.
        const auto* widget = Scenes::Current().FindComponent<MergeItemInfoWidget>(Search::IncludeInactive);
        Names texts;
        if (!widget->GetObject().ActiveInHierarchy()) return texts;
        for (const Label* label : widget->GetObject().GetComponentsInChildren<Label>()) texts.push_back(label->Text());
        return texts;
    }

    /// Puts down a generator, taps its last charge out, and leaves it selected.
    IMergeItemSpawner& EmptyGenerator() {
        auto& spawner = *Put("basket_2", {3, 4}).GetBaseBehaviour<IMergeItemSpawner>();
        spawner.Amount = 1;
        // One tap may do no more than select the basket, so a second is allowed for taking the
        // charge. The loop stops once the charge is gone, and after two taps at the latest, so a
        // generator that gives nothing cannot hang the test.
        for (int tap = 0; tap < 2 && spawner.Amount > 0; ++tap) Select({3, 4});
        return spawner;
    }
};

TEST_F(ItemPanelTest, SellingOpensAtLevelTwoAndCanBeUndone) {
    Put("flower_3", {3, 4});
    Put("flower_4", {2, 4}, {"cobweb"});
    Select({3, 4});
    EXPECT_EQ(Buttons(), Names{});

    Get<GameResourcesManager>().AddResource(Experience, 10, "Test");
    Run("wait 2");
    // The new level may have opened windows over the board, which would catch the taps that
    // follow.
    Get<UIManager>().CloseAllWindows(true);
    // The cobwebbed flower offers no sale even now, which shows that the cover prevents it and no
    // longer the level.
    Select({2, 4});
    EXPECT_EQ(Buttons(), Names{});
    Select({3, 4});
    const int coins = Balance(Coins);
    Run("tap name:ItemPanel/Sell\nwait 0.5");
    EXPECT_EQ(Balance(Coins), coins + 4);
    EXPECT_EQ(Buttons(), Names{"Undo"});

    Run("tap name:ItemPanel/Undo\nwait 0.5");
    EXPECT_EQ(Balance(Coins), coins);
    EXPECT_EQ(NameAt({3, 4}), "flower_3");
    EXPECT_EQ(Buttons(), Names{"Sell"});
}

TEST_F(ItemPanelTest, SkippingWithoutCrystalsOpensTheBankAndStillsTheBoard) {
    const auto& spawner = EmptyGenerator();
    SetBalance(Crystals, 0);
    Run("tap name:ItemPanel/Skip\nwait 1");
    EXPECT_EQ(State().windows, Names{"BankGroupsList"});
    EXPECT_EQ(spawner.Amount, 0);

    // With the bank open the cell is covered, so its place is asked for regardless; the drag must
    // not move the basket.
    Player().Drag(Player().LocateEvenIfCovered("cell:3,4"), Player().LocateEvenIfCovered("cell:0,8"));
    EXPECT_EQ(NameAt({3, 4}), "basket_2");
}

TEST_F(ItemPanelTest, APaidSkipIsSavedAtOnce) {
    EmptyGenerator();
    const int crystals = Balance(Crystals);
    Run("tap name:ItemPanel/Skip");
    EXPECT_EQ(Buttons(), Names{});
    // Nothing saves or waits between the skip and the kill, so what the restart loads must have
    // been written by the skip itself. The generator is then looked up anew through its cell,
    // because the earlier reference belongs to the game that was killed.
    Player().Kill();

    Restart();
    EXPECT_LT(Balance(Crystals), crystals);
    EXPECT_EQ(Cell({3, 4}).item->GetBaseBehaviour<IMergeItemSpawner>()->Amount, 10);
}

TEST_F(ItemPanelTest, TheGeneratorsOwnSkipButtonTakesATicketButOnlyForARunningRecharge) {
    const auto tickets = [] { return Get<FreeTicketsManager>().GetSpendedTicket(FreeTicketType::SkipSpawnerTimer); };
    auto& spawner = EmptyGenerator();
    SceneObject& widget = Spawn(R"(
        components:
          SelectedSpawnerItemController: { _skipSpawnerTimerButton: ~Hurry, _priceIcon: ~Icon, _skipPriceText: ~Label }
        children:
          Hurry: { use: ui/button_price })");
    widget.GetComponent<SelectedItemControllerBase>()->SetSelectedItem(&spawner.Entity());
    Run("wait 0.2\ntap text:FREE");
    EXPECT_EQ(spawner.Amount, 10);
    EXPECT_EQ(tickets(), 1);

    // The button lingers until its next refresh.
    Button& button = *widget.Find("Hurry")->GetComponent<Button>();
    // The clock jumps far ahead but the game runs on for just 0.02, so the click comes before the
    // button's refresh. The ticket count staying at 1 shows that such a late click costs nothing.
    Run("clock +600\nwait 0.02");
    button.OnClick();
    EXPECT_EQ(tickets(), 1);
}

TEST_F(ItemPanelTest, ASecondLockCanBeOpenedAsSoonAsTheFirstIs) {
    Put("parcel_1", {3, 4});
    Put("parcel_1", {2, 4});
    Select({3, 4});
    Run("tap name:ItemPanel/Open\nwait 0.2");
    EXPECT_EQ(Buttons(), Names{"Skip"});

    Select({2, 4});
    EXPECT_EQ(Buttons(), Names{});
    // While the first parcel is opening, the second offers no button. Moving the clock by 125 ends
    // the first wait, and Open has to appear without selecting the second parcel again.
    Run("clock +125\nwait 0.2");
    EXPECT_EQ(Buttons(), Names{"Open"});
}

TEST_F(ItemPanelTest, ABubbleALockAndARefillAreEachPaidOffWithTheSkipButton) {
    const auto paysToSkip = [&] {
        const int crystals = Balance(Crystals);
        Run("tap name:ItemPanel/Skip\nwait 0.5");
        return Balance(Crystals) < crystals;
    };
    Put("flower_4", {0, 8}, {"bubble_4"});
    Select({0, 8});
    EXPECT_TRUE(paysToSkip());
    EXPECT_EQ(NameAt({0, 8}), "flower_4");

    const auto& parcel = *Put("parcel_1", {1, 8}).GetBaseBehaviour<IMergeItemSpawner>();
    Select({1, 8});
    Run("tap name:ItemPanel/Open\nwait 0.2");
    EXPECT_TRUE(paysToSkip());
    EXPECT_FALSE(parcel.LockSpawn);

    const EntityInstance& well = Put("well_1", {3, 4});
    Select({3, 4});
    const auto emptyCells = [&] { return Cell({3, 4}).board->EmptyCells.size(); };
    // Counted after the well is placed, so its own cell does not matter: the difference of 3 comes
    // from what the paid refill puts on the board.
    const size_t before = emptyCells();
    EXPECT_TRUE(paysToSkip());
    EXPECT_EQ(emptyCells(), before - 3);
    EXPECT_EQ(Get<MergeScreenModel>().selectedItem.Get(), &well);
    EXPECT_EQ(Buttons(), Names{"Skip"});
}

TEST_F(ItemPanelTest, TheNameCarriesTheLevelAndASplittersChargesButNoSecondButton) {
    Put("scissors_1", {3, 4});
    Put("flower_3", {2, 4});
    Select({3, 4});
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(Facts(), (Names{"Lv 1", "Snips left", "3"}));
    Player().Drag(Player().Locate("cell:3,4"), Player().Locate("cell:2,4"));
    // The snipped halves take the scissors' cell and the next, and the scissors stay where they were used.
    Run("wait 1");
    ASSERT_EQ(NameAt({2, 4}), "scissors_1");
    Select({2, 4});
    EXPECT_EQ(Facts(), (Names{"Lv 1", "Snips left", "2"}));

    // A bubble and a lock have actions in the registry too, which the panel's own buttons carry out.
    Put("flower_4", {0, 8}, {"bubble_4"});
    Select({0, 8});
    EXPECT_EQ(Facts(), Names{"Lv 4"});
    EXPECT_EQ(Buttons(), Names{"Skip"});
    const int crystals = Balance(Crystals);
    Run("tap name:ItemPanel/Skip\nwait 0.5");
    EXPECT_LT(Balance(Crystals), crystals);
    EXPECT_EQ(NameAt({0, 8}), "flower_4");

    Put("parcel_1", {1, 8});
    Select({1, 8});
    EXPECT_EQ(Facts(), Names{"Lv 1"});
    EXPECT_EQ(Buttons(), Names{"Open"});
    Run("tap name:ItemPanel/Open\nwait 0.2");
    EXPECT_EQ(Buttons(), Names{"Skip"});

    Select({5, 5});
    EXPECT_EQ(Facts(), Names{});
}

TEST_F(ItemPanelTest, TheChainWindowOfTheSelectedItemSkipsForATicketAndSellsOnceSellingIsOpen) {
    const auto openChain = [&] { Run("tap name:ItemPanel/Heading/Info\nwait 0.5"); };
    const auto& spawner = EmptyGenerator();
    const int tickets = Get<FreeTicketsManager>().GetSpendedTicket(FreeTicketType::SkipSpawnerTimer);
    openChain();
    // A generator without a price has no sale: its skip takes the sale's place at the row's right end.
    const Rect row = Drive::Sight::ScreenRectOf(*Drive::Sight::Named("Body/Yours").front());
    const Rect skip = Drive::Sight::ScreenRectOf(*Drive::Sight::Named("Yours/Hurry/Button").front());
    // The gap at the right end must be 2.5% of the row's width, give or take 1%: in a row 1000
    // wide, between 15 and 35.
    EXPECT_NEAR(row.max.x - skip.max.x, row.Size().x * 0.025f, row.Size().x * 0.01f);
    Run("tap name:Yours/Hurry/Button\nwait 0.3");
    EXPECT_EQ(spawner.Amount, 10);
    EXPECT_EQ(Get<FreeTicketsManager>().GetSpendedTicket(FreeTicketType::SkipSpawnerTimer), tickets + 1);
    EXPECT_EQ(Run("targets").find("Yours/Hurry"), std::string::npos);
    Get<UIManager>().CloseAllWindows(true);

    Put("flower_3", {2, 4});
    Select({2, 4});
    openChain();
    // Before selling opens there is nothing to do with the item itself, so its row stays out of the window.
    EXPECT_FALSE(Get<UIManager>().activeWindow()->GetObject().Find("Panel/Body/Yours")->ActiveSelf());
    Get<UIManager>().CloseAllWindows(true);

    Get<GameResourcesManager>().AddResource(Experience, 10, "Test");
    Run("wait 2");
    Get<UIManager>().CloseAllWindows(true);
    Select({2, 4});
    openChain();
    // The sell button carries the item's price, as the panel's does.
    EXPECT_NE(Run("targets").find("Yours/SellOrRemove/Sell \"4 Sell\""), std::string::npos);
    const int coins = Balance(Coins);
    Run("tap name:Yours/SellOrRemove/Sell\nwait 0.5");
    EXPECT_EQ(Balance(Coins), coins + 4);
    EXPECT_EQ(State().windows, Names{});
    EXPECT_EQ(Buttons(), Names{"Undo"});
}

TEST_F(ItemPanelTest, WhatDropsIntoASoldItemsCellCanBeLookedUp) {
    Put("flower_3", {3, 4});
    Select({3, 4});
    // Sells through the model, because the panel has no Sell button at this level. The coin then
    // lands in the cell just vacated, and the info button has to open the chain window for it.
    Get<MergeScreenModel>().InvokeItemSell();
    Get<ItemsManager>().SpawnItemToCell(*EntityModel::ByName().At("coin_1"), "Dropper", {}, Cell({3, 4}));
    Run("wait 1\ntap name:ItemPanel/Heading/Info\nwait 0.5");
    EXPECT_EQ(State().windows, Names{"MergeChainWindow"});
}

TEST_F(ItemPanelTest, AFreedItemThatAnOrderWantsIsMarkedAtOnce) {
    EntityInstance& item = Put("flower_7", {3, 4}, {"cobweb"});
    const auto order = New<Quest>();
    order->requirements = {New<MergeItemQuestElement>(*item.model, 2, false)};
    Get<QuestsManager>().AddQuest(*order);
    const SceneObject& marker = *item.viewObject->Parent()->Find("Wanted");
    EXPECT_FALSE(marker.ActiveSelf());

    // No wait follows, so the marker must be switched on while the cover is being destroyed and
    // not on a later frame.
    Get<ItemsManager>().DestroyCover(MergeItemBaseBehaviour::Of(item).covers.front()->CoverEntity(), "NearMerge");
    EXPECT_TRUE(marker.ActiveSelf());
}

TEST_F(ItemPanelTest, TheInboxWaitsForItsRewardAndHidesOnceItIsEmpty) {
    auto& inbox = Get<RewardsQueueManager>();
    const auto isShown = [&] { return Run("targets").find("InboxButton") != std::string::npos; };
    EntityModel& reward = *EntityModel::ByName().At("flower_2");

    inbox.AddItem(reward);
    Run("wait 1");
    inbox.AddItem(reward);
    // This tap goes to a point on the screen, not to a named target, and both rewards are still
    // queued after it. The two taps by name further down then give out one each.
    Run("wait 1\ntap at:92,1544");
    EXPECT_EQ(inbox.items.size(), 2u);
    Run("wait 0.6\ntap name:InboxButton\ntap name:InboxButton\nwait 0.6");
    EXPECT_TRUE(inbox.items.empty());
    EXPECT_FALSE(isShown());

    // A tutorial can place a reward before the button has had the time to show it.
    inbox.AddItem(reward);
    inbox.SpawnItem();
    Run("wait 2");
    EXPECT_FALSE(isShown());
}

}  // namespace

}  // namespace Fernhollow
