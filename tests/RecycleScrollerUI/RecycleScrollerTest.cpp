/*
 * Runs a RecycleScroller in a spawned scene, with the fixture itself as the delegate that supplies
 * the row count, the row sizes and pooled views. A test calls `Show` first, then scrolls, flings,
 * jumps or resizes the list and lets frames pass. The live views tell through `DataIndex` and
 * their world rectangles which rows are shown and where. The easing curves at the end are checked
 * as plain numbers, without a scene.
 */
#include <tuple>

#include "Architecture/Pooling/ObjectsPool.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Widgets/Layout/LayoutElement.h"
#include "Engine/Widgets/Scrolling/ScrollView.h"
#include "RecycleScrollerUI/RecycleScroller.h"
#include "RecycleScrollerUI/Snap/RecycleScrollerCellView.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;
using Edge = RecycleScroller::CellViewPositionEnum;
using CellView = RecycleScroller::CellView;

class RecycleScrollerTest : public EngineTest, public IRecycleScrollerDelegate {
protected:
    // `settings` lands between the braces of the component, so it is a comma-separated list of
    // YAML fields; fmt turns the doubled braces into single ones.
    void Show(std::vector<float> itemSizes, float viewLength, const std::string& settings = "") {
        sizes = std::move(itemSizes);
        const auto yaml =
            "size: [300, {}]\ncomponents: {{ TapArea: {{}}, ScrollView: {{}}, RecycleScroller: {{ {} }} }}";
        list = Spawn(fmt::format(fmt::runtime(yaml), viewLength, settings)).GetComponent<RecycleScroller>();
        list->SetDelegate(this);
        Frames(2);
    }

    std::vector<CellView*> Views() const { return list->Container().GetComponentsInChildren<CellView>(); }

    std::vector<int> Items() const {
        std::vector<int> items;
        for (const CellView* view : Views()) items.push_back(view->DataIndex);
        return items;
    }

    /// How far the view's top is below that of the list.
    float TopOf(const CellView& view) const {
        // World y grows upwards, so the list comes first in the subtraction. A row that has partly
        // scrolled out at the top gives a negative number.
        return list->GetObject().WorldRect().max.y - view.RectTransform().WorldRect().max.y;
    }

    // Within small tolerances, the first row may start no lower than one spacing below the top,
    // the last must reach the bottom, and each row follows its neighbour by that one's size plus
    // the spacing. The modulo lets item 0 follow the last item, as in a looped list.
    void ExpectViewIsFilled() const {
        const auto views = Views();
        ASSERT_FALSE(views.empty());
        // A padded list lets go of a row one unit early.
        EXPECT_LE(TopOf(*views.front()), list->spacing + 1.1f);
        EXPECT_GE(TopOf(*views.back()) + sizes.at(views.back()->DataIndex), list->ScrollRectSize() - 0.1f);
        for (size_t i = 1; i < views.size(); ++i) {
            EXPECT_EQ(views[i]->DataIndex, (views[i - 1]->DataIndex + 1) % CountOf(sizes));
            EXPECT_NEAR(TopOf(*views[i]) - TopOf(*views[i - 1]), sizes.at(views[i - 1]->DataIndex) + list->spacing,
                        0.1f);
        }
    }

    int GetNumberOfCells(const RecycleScroller&) override { return CountOf(sizes); }
    float GetCellViewSize(const RecycleScroller&, int dataIndex) override { return sizes.at(dataIndex); }
    CellView& GetCellView(RecycleScroller&, int, int) override { return *_pool.Lock(); }
    // The view leaves the active cells before it is freed, since the pool may hand it out again at
    // the next `GetCellView`.
    void CellViewWillRecycle(CellView& view) override {
        list->RemoveActiveCell(view);
        _pool.Free(view);
    }

    std::vector<float> sizes;
    Weak<RecycleScroller> list;
    int viewsMade = 0;

private:
    ObjectsPool<CellView> _pool{[this]() -> Ref<CellView> {
        ++viewsMade;
        return SceneObject::Create("Row").AddComponent<RecycleScrollerCellView>();
    }};
};

TEST_F(RecycleScrollerTest, PaddersStandInForTheCellsOutOfSight) {
    Show({100, 50, 80}, 120, "spacing: 10");
    EXPECT_THAT(Items(), ElementsAre(0, 1));
    EXPECT_FALSE(list->FirstPadder().GetObject().ActiveSelf());
    // Row 2 is out of sight, so the padder takes its 80 and the 10 of spacing before it. The row
    // starts at 100 + 10 + 50 + 10 = 170.
    EXPECT_EQ(list->LastPadder().MinSize().y, 90);
    EXPECT_EQ(list->GetScrollPositionForDataIndex(2, Edge::Before), 170);
    EXPECT_EQ(list->GetCellViewIndexAtPosition(100), 0);

    const CellView* kept = list->GetCellViewAtDataIndex(1);
    list->SetScrollPosition(1000);
    Frames();
    // The content is 230 of rows and two gaps of 10, so in a view of 120 the position stops at 250
    // - 120 = 130. Row 1 starts at 110, hence 20 above the top.
    EXPECT_EQ(list->ScrollPosition(), 130);
    EXPECT_THAT(Items(), ElementsAre(1, 2));
    EXPECT_EQ(list->GetCellViewAtDataIndex(1), kept);
    EXPECT_NEAR(TopOf(*kept), -20, 0.01f);
}

TEST_F(RecycleScrollerTest, AFlungListShowsTheRightRowsWithAHandfulOfViews) {
    std::vector<float> uneven;
    for (int i = 0; i < 2000; ++i) uneven.push_back(static_cast<float>(60 + i * 37 % 90));
    Show(uneven, 600, "spacing: 8, padding: [0, 5, 0, 20]");

    Vec2 finger = Camera::Main().WorldToScreen({0, -250});
    Input::Current().PointerDown(finger);
    for (int frame = 0; frame < 120; ++frame) {
        // The finger moves 80 a frame for six frames and is lifted in the seventh; the list coasts
        // for the rest.
        if (frame < 6) Input::Current().PointerMove(finger += Vec2(0, 80));
        if (frame == 6) Input::Current().PointerUp(finger);
        Frames();
        ExpectViewIsFilled();
    }
    EXPECT_GT(list->StartDataIndex(), 10);
    EXPECT_LE(viewsMade, 10);
}

TEST_F(RecycleScrollerTest, ALoopedFlingCrossesTheSeamUnseen) {
    // One round is 100 of rows and four gaps of 5, so the view of 250 shows items more than once.
    // The product of the velocities checks that the fling keeps its direction across the seam.
    Show({20, 30, 10, 40}, 250, "loop: true, spacing: 5, maxVelocity: 900");
    for (const float speed : {5000.0f, -5000.0f}) {
        list->SetLinearVelocity(speed);
        for (int frame = 0; frame < 40; ++frame) {
            Frames();
            ExpectViewIsFilled();
            EXPECT_GT(list->LinearVelocity() * speed, 0);
            EXPECT_LE(std::abs(list->LinearVelocity()), 900);
        }
    }
}

TEST_F(RecycleScrollerTest, LoopedJumpsChooseTheCopyThatLiesInTheirDirection) {
    using enum LoopJumpDirectionEnum;
    Show({100, 100, 100, 100}, 100, "loop: true");
    const std::tuple<int, LoopJumpDirectionEnum, float> cases[] = {
        {0, Closest, 400}, {3, Closest, 700}, {0, Up, 400}, {2, Up, 200}, {1, Up, 100}, {2, Down, 600}, {0, Down, 800}};
    for (const auto& [item, direction, expected] : cases) {
        // Copies of item n lie at n * 100 plus multiples of 400. Item 3 is 199 away at 700 but 201
        // away at 300, so Closest takes 700. Item 1 already lies at the position, from 500 on, so
        // Up goes back a whole round to 100.
        list->SetScrollPosition(501);
        list->JumpToDataIndex(item, {.loopJumpDirection = direction});
        EXPECT_EQ(list->ScrollPosition(), expected) << item;
    }
}

TEST_F(RecycleScrollerTest, AJumpEasesToItsItemAndANewOneEndsItFirst) {
    Show(std::vector<float>(50, 100), 300);
    std::vector<int> arrivals;
    const auto jump = [&](int item) {
        // The two offsets centre the item in the view: item 11 gives 1100 + 50 - 150 = 1000, item
        // 31 gives 3000 and item 6 gives 500.
        list->JumpToDataIndex(item, {.scrollerOffset = 0.5f,
                                     .cellOffset = 0.5f,
                                     .tweenType = TweenType::easeInOutExpo,
                                     .tweenTime = 0.5f,
                                     .jumpComplete = [&arrivals, item] { arrivals.push_back(item); }});
    };
    jump(11);
    // Fifteen frames are half the tween time, where this curve is halfway, at 500 of 1000.
    Frames(15);
    EXPECT_NEAR(list->ScrollPosition(), 500, 1);
    jump(31);
    EXPECT_THAT(arrivals, ElementsAre(11));
    RunFor(0.6f);
    EXPECT_NEAR(list->ScrollPosition(), 3000, 0.01f);
    ExpectViewIsFilled();

    jump(6);
    list->GetObject().SetActive(false);
    EXPECT_EQ(list->ScrollPosition(), 500);
    EXPECT_THAT(arrivals, ElementsAre(11, 31, 6));
    EXPECT_FALSE(list->IsTweening());
}

TEST_F(RecycleScrollerTest, ASlowingFlingSnapsAndAnInterruptedSnapGivesTheInertiaBack) {
    Show(std::vector<float>(50, 100), 300,
         "snapping: true, snapVelocityThreshold: 50, snapTweenType: linear, snapTweenTime: 0.2");
    int snaps = 0;
    list->scrollerSnapped.Add(this, [&] { ++snaps; });
    list->SetLinearVelocity(1000);
    RunFor(3);
    EXPECT_EQ(snaps, 1);
    EXPECT_NEAR(list->ScrollPosition(), 400, 0.01f);

    list->SetScrollPosition(1050);
    list->Snap();
    // Inertia is already off when the second snap starts, and that state must not be what the jump
    // gives back.
    list->Snap();
    EXPECT_FALSE(list->ScrollRect().Inertia);
    list->JumpToDataIndex(20);
    EXPECT_TRUE(list->ScrollRect().Inertia);
}

TEST_F(RecycleScrollerTest, EmptyAndTinyListsStaySane) {
    // The bare lists take their type from the first element, so `{40}` is one row of 40. A total
    // length of zero must not turn the position into infinity or NaN.
    for (const std::vector<float>& items : {std::vector<float>{}, {0, 0}, {40}}) {
        for (const char* settings : {"loop: true", "resetPositionAfterChanges: true"}) {
            Show(items, 300, settings);
            list->JumpToDataIndex(7, {.cellOffset = 1});
            list->Snap();
            list->Resize();
            Frames(3);
            EXPECT_TRUE(std::isfinite(list->Container().AnchoredPosition().y));
            EXPECT_EQ(Items().empty(), items.empty());
            list->GetObject().DestroyNow();
        }
    }
}

TEST_F(RecycleScrollerTest, ResizingALoopedListKeepsItsPosition) {
    Show({100, 100, 100}, 150, "loop: true");
    list->SetScrollPositionImmediately(420);
    // In the second round item 1 started at 400 and now starts at 430, while the position itself
    // stays at 420.
    sizes[1] = 130;
    list->Resize();
    Frames(2);
    EXPECT_NEAR(list->ScrollPosition(), 420, 0.01f);
    ExpectViewIsFilled();
}

TEST(ScrollerEasing, EachFamilyHasItsOwnShape) {
    using enum TweenType;
    const std::pair<TweenType, float> atAQuarter[] = {
        {linear, 25},         {easeOutQuad, 43.75f},    {easeInOutCubic, 6.25f},  {easeInQuint, 0.098f},
        {easeInSine, 7.612f}, {easeOutExpo, 82.322f},   {easeInCirc, 3.175f},     {easeOutBounce, 47.266f},
        {spring, 66.333f},    {easeInOutBack, -9.968f}, {easeOutElastic, 91.161f}};
    for (const auto& [type, expected] : atAQuarter)
        EXPECT_NEAR(Eased(type, 0, 100, 0.25f), expected, 0.01f) << NameOf(type);

    // The exponential kinds never quite reach their ends; a jump ends on its target through its last step.
    const std::tuple<TweenType, float, float> atTheEnds[] = {{easeInExpo, 0, 1},
                                                             {easeOutExpo, 1, 1023},
                                                             {easeInOutExpo, 0, 0.5f},
                                                             {easeInOutExpo, 0.5f, 512},
                                                             {easeInOutExpo, 1, 1023.5f}};
    // With a range of 1024 the 2^-10 left over by the exponentials is easy to see: easeOutExpo
    // ends at 1024 - 1 = 1023, and easeInOutExpo, with half the range on each side, misses by 0.5.
    for (const auto& [type, progress, expected] : atTheEnds)
        EXPECT_FLOAT_EQ(Eased(type, 0, 1024, progress), expected) << NameOf(type) << " at " << progress;
}

}  // namespace
}  // namespace Fernhollow
