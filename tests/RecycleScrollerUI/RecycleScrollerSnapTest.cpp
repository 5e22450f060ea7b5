/*
 * Checks a carousel that snaps to one page at a time: its buttons, jumps, long glides and reloads
 * with fewer pages. The pool creates a numbered view for each page the carousel locks and destroys
 * it when freed, so the tests can read from the scene which pages are alive and which one is in
 * the middle. Models are set and reloaded before any scrolling, and frames are run so that the
 * layout and turns take effect.
 */
#include "Engine/Widgets/Controls/Button.h"
#include "RecycleScrollerUI/RecycleScroller.h"
#include "RecycleScrollerUI/Snap/RecycleScrollerCellView.h"
#include "RecycleScrollerUI/Snap/RecycleScrollerSnap.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct PageModel final : Object {
    explicit PageModel(int number) : number(number) {}
    int number;
};

struct PageView final : RecycleScrollerCellView {
    int number = -1;
};

/// Destroys what it is given back, so that a page freed too early leaves a hole.
struct PagePool final : IRecycleScrollerSnapCellPool {
    IRecycleScrollerSnapCellView& Lock(SceneObject& parent, Object* model) override {
        auto& page = SceneObject::Create("Page", &parent).AddComponent<PageView>();
        page.number = model->As<PageModel>()->number;
        return page;
    }
    // Destroys at once, so LivePages does not count a freed page later in the same frame.
    void Free(IRecycleScrollerSnapCellView& page) override { page.RectTransform().DestroyNow(); }
};

class RecycleScrollerSnapTest : public EngineTest {
protected:
    RecycleScrollerSnapTest() {
        MountGameContent();
        root = Spawn("use: ui/carousel\nanchor: center\nsize: [600, 400]");
        carousel = root->GetComponent<RecycleScrollerSnap>();
        carousel->Init(*New<PagePool>());
    }

    // Can be called again in the same test: it replaces the models but does not reset the
    // position, which the shorter-list test relies on.
    void ShowPages(int count) {
        std::vector<Ref<PageModel>> models;
        for (int i = 0; i < count; ++i) models.push_back(New<PageModel>(i));
        carousel->SetModels(models);
        carousel->ReloadData();
        Frames(2);
    }

    Button& ButtonNamed(const char* name) const { return *root->Find(name)->GetComponent<Button>(); }

    // Includes inactive pages, so a page that was hidden but not freed still shows up.
    std::vector<int> LivePages() const {
        std::vector<int> numbers;
        for (const auto* page : root->GetComponentsInChildren<PageView>(Search::IncludeInactive))
            numbers.push_back(page->number);
        return numbers;
    }

    // Returns -1 when no active page covers the carousel's position, which is how a hole is
    // noticed.
    int PageInTheMiddle() const {
        for (const auto* page : root->GetComponentsInChildren<PageView>()) {
            if (page->GetObject().WorldRect().Contains(root->Position())) return page->number;
        }
        return -1;
    }

    Weak<SceneObject> root;
    Weak<RecycleScrollerSnap> carousel;
};

TEST_F(RecycleScrollerSnapTest, ButtonsTurnOnePageAtATime) {
    ShowPages(1);
    EXPECT_FALSE(ButtonNamed("Next").GetObject().ActiveSelf());
    ShowPages(3);
    EXPECT_FALSE(ButtonNamed("Previous").IsUsable());

    std::vector<int> announced;
    carousel->Scrolled.Add(this, [&](int index) { announced.push_back(index); });
    ButtonNamed("Next").OnClick();
    // This click comes while the first turn is still under way and does not add another: the
    // announcements name page 1 and the carousel rests there, not on 2.
    ButtonNamed("Next").OnClick();
    RunFor(0.5f);
    EXPECT_THAT(announced, ElementsAre(1, 1));
    EXPECT_EQ(PageInTheMiddle(), 1);
    EXPECT_TRUE(ButtonNamed("Previous").IsUsable());
}

TEST_F(RecycleScrollerSnapTest, AJumpDuringATurnLeavesTheButtonsAlive) {
    ShowPages(5);
    carousel->Next();
    Frames(3);
    carousel->ScrollTo(3);
    // Prev counts from the jump's target, so 3 becomes 2. If the interrupted turn had left the
    // carousel blocked, it would stay on 3.
    carousel->Prev();
    RunFor(0.5f);
    EXPECT_EQ(PageInTheMiddle(), 2);
}

TEST_F(RecycleScrollerSnapTest, ALongGlideShowsEveryPageAndKeepsOnlyTheNeighbours) {
    ShowPages(9);
    carousel->ScrollTo(7, TweenType::linear, 1);
    // Looks after every frame, because a page freed too early may leave a gap for only a moment.
    // ASSERT stops at the first such frame and reports its number.
    for (int frame = 0; frame < 65; ++frame) {
        Frames();
        ASSERT_NE(PageInTheMiddle(), -1) << frame;
    }
    // Only page 7 and its two neighbours are left of those passed on the way.
    EXPECT_THAT(LivePages(), UnorderedElementsAre(6, 7, 8));
    carousel->ClearAll();
    EXPECT_TRUE(LivePages().empty());
}

TEST_F(RecycleScrollerSnapTest, AShorterListEndsOnItsLastPage) {
    ShowPages(6);
    carousel->ScrollTo(5, TweenType::immediate, 0, {}, true);
    ShowPages(2);
    // Index 5 no longer exists, so the carousel settles on 1, the last of two pages, whose only
    // neighbour is 0.
    EXPECT_EQ(carousel->CurrentIndex(), 1);
    EXPECT_EQ(PageInTheMiddle(), 1);
    EXPECT_THAT(LivePages(), UnorderedElementsAre(0, 1));
    ShowPages(0);
    EXPECT_TRUE(LivePages().empty());
}

}  // namespace
}  // namespace Fernhollow
