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
        {"bench_1", "bench_1*>bench_2>bench_3>bench_4>bench_5 "},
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

TEST_F(ChainWindowTest, AContainerShowsChancesAndItsCellsReopenTheWindowOnTheirItem) {
    SceneObject& section = Spawn(R"(
        use: chain/section
        components:
          MergeContainerChainController: { _content: ., _gridAlignHelper: ., _description: ./Header/Note,
                                           _secondGrid: ./Chain, _secondContainer: ./Chain })");
    section.GetComponent<MergeChainControllerBase>()->SetData(&Put("parcel_1", {3, 4}));
    const auto cells = section.GetComponentsInChildren<MergeChainCellView>();
    ASSERT_EQ(cells.size(), 6u);
    const auto& first = cells.front()->Data();
    EXPECT_EQ(first.Text, "16%");

    Open("wand_1");
    first.OnInfoClick(Model("book_1"));
    Run("wait 1");
    ASSERT_EQ(State().windows, Names{"MergeChainWindow"});
    EXPECT_EQ(Cells(), "book_1*>book_2>book_3 ");
}

}  // namespace

}  // namespace Fernhollow
