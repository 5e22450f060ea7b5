#include "Core/Merge/Rewards/RewardsQueueManager.h"
#include "Engine/Render/Graphics/Image.h"
#include "Game/ChainInfo/MergeChainCellView.h"
#include "Game/ChainInfo/Sections/MergeSourceChainController.h"
#include "Game/Shop/Items/MergeItemsShopManager.h"
#include "Game/Shop/Items/MergeItemsShopSlot.h"
#include "General/Entities/EntityInstance.h"
#include "General/Entities/EntityModel.h"
#include "Submodule/MergeView/MergeWindowType.h"
#include "Subsystem/UI/UIManager.h"
#include "Subsystem/UI/UIWindow.h"
#include "tests/Play/Support/PlayTest.h"

namespace Fernhollow {

namespace {

class ChainWindowTest : public PlayTest {
protected:
    void SetUp() override {
        Start();
        ClearBoard();
    }

    static EntityModel& Model(const std::string& name) { return *EntityModel::ByName().At(name); }
    static SceneObject& Window() { return Get<UIManager>().activeWindow()->GetObject(); }

    void Open(const std::string& item) {
        if (!State().windows.empty()) Run("tap name:MergeChainWindow/Panel/Close\nwait 0.5");
        Get<UIManager>().Show(MergeWindowType::MERGE_CHAIN_WINDOW, &Model(item));
        Run("wait 0.5");
    }

    /// The cells in sight, with "*" for a border and ">" for an arrow.
    static std::string Cells() {
        std::string text;
        for (const auto* cell : Window().GetComponentsInChildren<MergeChainCellView>()) {
            text +=
                cell->Data().Entity->ID + (cell->Data().NeedBorder ? "*" : "") + (cell->Data().NeedArrow ? ">" : " ");
        }
        return text;
    }

    static Sprite* Source() { return Window().GetComponentInChildren<MergeSourceChainController>()->Icon->GetSprite(); }
};

TEST_F(ChainWindowTest, EachKindOfItemShowsItsOwnSectionsAndNoneOfTheLast) {
    Put("flower_3", {3, 4});
    Run("wait 0.4\ntap cell:3,4\ntap name:ItemPanel/Heading/Info\nwait 0.5");
    EXPECT_EQ(Cells(), "flower_1>flower_2>flower_3*>flower_4>flower_5 flower_6>flower_7>flower_8 ");

    const std::pair<std::string, std::string> cases[] = {
        {"bench_2", "bench_1>bench_2*>bench_3>bench_4>bench_5 wood_1>wood_2 "},
        {"bench_1", ""},
        {"book_2", "book_1>book_2*>book_3 "},
        {"wand_1", "wand_1* "},
    };
    for (const auto& [item, cells] : cases) {
        Open(item);
        EXPECT_EQ(Cells(), cells);
    }
}

TEST_F(ChainWindowTest, TheSourceIsTheBestGeneratorOwnedOrElseTheFirstKnown) {
    Open("wood_3");
    EXPECT_EQ(Source(), Model("bench_2").icon);

    Put("bench_3", {3, 4});
    Get<RewardsQueueManager>().AddItem(Model("bench_4"));
    Open("wood_3");
    EXPECT_EQ(Source(), Model("bench_4").icon);
}

TEST_F(ChainWindowTest, APriceLeadsToTheShopFromEitherWindow) {
    auto& shop = Get<MergeItemsShopManager>();
    shop.GenerateSlots();
    ASSERT_FALSE(shop.Slots().empty());
    for (const MultiEnum& window : {MergeWindowType::MERGE_CHAIN_WINDOW, MergeWindowType::MERGE_CHAIN_SHOP_WINDOW}) {
        Get<UIManager>().CloseAllWindows(true);
        Get<UIManager>().Show(window, &Model(shop.Slots().front()->Item->ID));
        Run("wait 0.5\ntap name:Box/Price\nwait 1");
        EXPECT_EQ(State().windows, Names{"ShopWindow"});
    }
}

TEST_F(ChainWindowTest, AChestShowsEveryDropWithItsChanceAndItsCellsReopenTheWindow) {
    const auto gives = [] {
        std::string text;
        for (const auto* cell :
             Window().Find("Panel/Body/Container/Gives")->GetComponentsInChildren<MergeChainCellView>())
            text += cell->Data().Entity->ID + (cell->Data().Text.empty() ? "" : " " + cell->Data().Text) + ", ";
        return text;
    };
    const std::pair<std::string, std::string> cases[] = {
        {"chest_3",
         "bench_1 10%, bush_1 10%, coin_3 24%, crystal_2 12%, energy_3 14%, hatchet_1 3%, sewbox_1 12%, tackle_1 12%, "
         "wand_1 3%, chest_1, "},
        {"parcel_1", "basket_1 16%, bench_1 16%, bush_1 16%, oven_1 16%, sewbox_1 16%, tackle_1 16%, coin_2, "},
    };
    for (const auto& [chest, outcome] : cases) {
        ClearBoard();
        if (!State().windows.empty()) Run("tap name:MergeChainWindow/Panel/Close\nwait 0.5");
        // A chest on a board with room to spare spills before it can be tapped.
        Get<UIManager>().Show(MergeWindowType::MERGE_CHAIN_WINDOW, &Put(chest, {3, 4}));
        Run("wait 0.5");
        EXPECT_EQ(gives(), outcome) << chest;
    }

    const auto cells = Window().Find("Panel/Body/Container/Gives")->GetComponentsInChildren<MergeChainCellView>();
    ASSERT_FALSE(cells.empty());
    cells.front()->Data().OnInfoClick(Model("book_1"));
    Run("wait 1");
    ASSERT_EQ(State().windows, Names{"MergeChainWindow"});
    EXPECT_EQ(Cells(), "book_1*>book_2>book_3 ");
}

}  // namespace

}  // namespace Fernhollow
