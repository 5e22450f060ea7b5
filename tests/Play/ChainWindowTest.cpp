/*
 * Plays the merge chain window in a running game and checks what its cells show, written out as
 * short strings. The fixture gives each test a started game with a cleared board. Open shows the
 * window for a model, while Cells and Source read whichever window is active when they are called,
 * so a window has to be shown and given time to settle before they run. The last test also feeds
 * items straight to a container section that stands outside a window.
 */
#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardCell.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Rewards/RewardsQueueManager.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Text/Label.h"
#include "Game/ChainInfo/MergeChainCellView.h"
#include "Game/ChainInfo/Sections/MergeContainerChainController.h"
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
    // Looked up again at each call, because opening another item changes the active window. A
    // window must be open, since the result is dereferenced.
    static SceneObject& Window() { return Get<UIManager>().activeWindow()->GetObject(); }

    void Open(const std::string& item) {
        // The old window is closed by its own button first, so that the readers do not pick it up.
        // The path names the chain window, so no other kind of window should be open here.
        if (!State().windows.empty()) Run("tap name:MergeChainWindow/Panel/Close\nwait 0.5");
        Get<UIManager>().Show(MergeWindowType::MERGE_CHAIN_WINDOW, &Model(item));
        Run("wait 0.5");
    }

    /// The cells in sight, with "*" for a border and ">" for an arrow.
    static std::string Cells() {
        std::string text;
        for (const auto* cell : Window().GetComponentsInChildren<MergeChainCellView>()) {
            // Both marks can follow one ID, as in "flower_3*>". A cell without an arrow ends in a
            // space, so the expected strings keep a space at their end.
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

    // The order matters: bench_1 comes straight after bench_2, so its empty string shows that the
    // earlier cells are gone.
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
    // This one waits in the rewards queue while bench_3 stands on the board. The queued one wins,
    // so the queue counts as owned too.
    Get<RewardsQueueManager>().AddItem(Model("bench_4"));
    Open("wood_3");
    EXPECT_EQ(Source(), Model("bench_4").icon);
}

TEST_F(ChainWindowTest, APriceLeadsToTheShopFromEitherWindow) {
    auto& shop = Get<MergeItemsShopManager>();
    shop.GenerateSlots();
    ASSERT_FALSE(shop.Slots().empty());
    for (const MultiEnum& window : {MergeWindowType::MERGE_CHAIN_WINDOW, MergeWindowType::MERGE_CHAIN_SHOP_WINDOW}) {
        // The second pass starts with the shop still open from the first.
        Get<UIManager>().CloseAllWindows(true);
        Get<UIManager>().Show(window, &Model(shop.Slots().front()->Item->ID));
        Run("wait 0.5\ntap name:Box/Price\nwait 1");
        // The whole list is compared, so a chain window left open beside the shop would fail.
        EXPECT_EQ(State().windows, Names{"ShopWindow"});
    }
}

TEST_F(ChainWindowTest, AChestListsItsDropsWhereverItsWindowOpens) {
    // What it gives, as a generator's list: "-" for a cell without its frame, ">" for an arrow.
    const auto gives = [] {
        std::string text;
        // Unlike Cells, this searches a single list, so cells elsewhere in the window stay out of
        // the text.
        const SceneObject& list = *Window().Find("Panel/Body/Generator/Makes");
        for (const auto* cell : list.GetComponentsInChildren<MergeChainCellView>())
            text += cell->Data().Entity->ID + (cell->Data().NeedBg ? "" : "-") + (cell->Data().NeedArrow ? ">" : " ");
        return text;
    };
    const std::string drops = "basket_1>coin_1>coin_2>energy_1>oven_1 ";

    // The market's (i) gives the model alone.
    Get<UIManager>().Show(MergeWindowType::MERGE_CHAIN_SHOP_WINDOW, &Model("chest_1"));
    Run("wait 0.5");
    EXPECT_EQ(gives(), drops);
    Get<UIManager>().CloseAllWindows(true);

    // On a full board a chest stays to be tapped.
    Put("chest_1", {3, 4});
    const OrderedSet<BoardCell*>& empty = Get<BoardsManager>().currentBoard->EmptyCells;
    // The loop runs over a copy, because the set is the board's own and filling a cell may change
    // it.
    for (BoardCell* cell : std::vector(empty.begin(), empty.end())) Put("wood_1", cell->pos);
    Run("wait 0.1\ntap cell:3,4\ntap name:ItemPanel/Heading/Info\nwait 0.5");
    ASSERT_EQ(State().windows, Names{"MergeChainWindow"});
    EXPECT_EQ(gives(), drops);
    // Inactive objects are searched as well, so the section has to be absent, not just hidden.
    EXPECT_EQ(Window().GetComponentInChildren<MergeContainerChainController>(Search::IncludeInactive), nullptr);
}

TEST_F(ChainWindowTest, AContainerSectionShowsAGeneratorsUsesAndChancesAndItsCellsReopenTheWindow) {
    SceneObject& section = Spawn(R"(
        use: chain/section
        components:
          MergeContainerChainController: { _content: ., _gridAlignHelper: ., _description: ./Header/Note,
                                           _secondGrid: ./Chain, _secondContainer: ./Chain })");
    auto& controller = *section.GetComponent<MergeChainControllerBase>();
    const auto gives = [&section] {
        const SceneObject& note = *section.Find("Header/Note");
        // A hidden note adds nothing, so an empty string means neither a visible note nor a cell.
        std::string text = note.ActiveSelf() ? note.GetComponent<Label>()->Text() + ": " : "";
        for (const auto* cell : section.GetComponentsInChildren<MergeChainCellView>())
            text += cell->Data().Entity->ID + (cell->Data().Text.empty() ? "" : " " + cell->Data().Text) + ", ";
        return text;
    };
    // Only a board item has uses, and only a generator's list is read: a chest, which is a dropper, gives none.
    EntityInstance& parcel = Put("parcel_1", {3, 4});
    // The parcel goes first, so the empty results after it also show that its note and cells were
    // cleared. Its six shares of 16% add up to 96, as sixths do when cut to whole per cents.
    const std::tuple<const char*, IModel*, std::string> cases[] = {
        {"parcel on the board", &parcel,
         "Количество использований - <b>4</b>: basket_1 16%, bench_1 16%, bush_1 16%, oven_1 16%, sewbox_1 16%, "
         "tackle_1 16%, "},
        {"parcel's model", &Model("parcel_1"), ""},
        {"chest on the board", &Put("chest_1", {5, 5}), ""},
    };
    for (const auto& [name, item, outcome] : cases) {
        controller.SetData(item);
        EXPECT_EQ(gives(), outcome) << name;
    }

    // The loop ended on the chest, which leaves no cells to click.
    controller.SetData(&parcel);
    const auto cells = section.GetComponentsInChildren<MergeChainCellView>();
    ASSERT_FALSE(cells.empty());
    Open("wand_1");
    // Called with a model from another chain while wand_1 is on show: the handler must follow its
    // argument and leave one window open.
    cells.front()->Data().OnInfoClick(Model("book_1"));
    Run("wait 1");
    ASSERT_EQ(State().windows, Names{"MergeChainWindow"});
    EXPECT_EQ(Cells(), "book_1*>book_2>book_3 ");
}

}  // namespace

}  // namespace Fernhollow
