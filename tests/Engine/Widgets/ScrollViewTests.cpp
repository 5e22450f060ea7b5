/*
 * Scrolls a column by drags, flings, wheel and code, and reads the result from where its content
 * has moved to. The offset grows from 0 at the top to 4000 at the bottom, while the normalized
 * position runs the other way, from 1 to 0. The view holds a sideways view and a button, so the
 * tests can also check who gets a gesture that more than one could use.
 */
#include "Engine/Widgets/Controls/Button.h"
#include "Engine/Widgets/Scrolling/ScrollView.h"
#include "tests/Engine/Widgets/WidgetTest.h"

namespace Fernhollow {
namespace {

/// A list with 4000 units to scroll: a sideways shelf over one tall button.
class ScrollViewTest : public WidgetTest {
protected:
    float Scrolled() const { return view.Content().AnchoredPosition().y; }

    // The content is 200 + 4800 = 5000 high in a view of 1000, which leaves 4000 to scroll.
    // Spacing and padding are set to 0 to keep that sum exact.
    ScrollView& view = Make<ScrollView>(R"(
use: ui/scroll_column
anchor: center
size: [600, 1000]
set: {Content.ColumnLayout.spacing: 0, Content.ColumnLayout.padding: [0, 0, 0, 0]}
children:
  Content:
    children:
      Shelf: {use: ui/scroll_row, anchor: center, size: [0, 200], children: {Content: {children: {A: {size: [2000, 9]}}}}}
      Button: {size: [0, 4800], components: {TapArea: {}, Button: {}}}
)");
};

TEST_F(ScrollViewTest, ThePositionCountsFromTheBottomAndEveryMoveIsAnnouncedOnce) {
    std::vector<float> heard;
    view.OnValueChanged.Add(this, [&](Vec2 position) { heard.push_back(position.y); });
    EXPECT_EQ(view.NormalizedPosition().y, 1);
    view.SetNormalizedPosition({0, 0.25f});
    // A quarter from the bottom is three quarters from the top: 0.75 * 4000.
    EXPECT_EQ(Scrolled(), 3000);
    Frames(3);
    // Moving the content directly is announced like any other move. The extra frames show that
    // neither position is announced again.
    view.Content().SetAnchoredPosition({0, 4000});
    Frames(3);
    EXPECT_THAT(heard, testing::ElementsAre(0.25f, 0));
}

TEST_F(ScrollViewTest, AFlingCoastsUntilATapCatchesItAndNeitherClicks) {
    int clicks = 0;
    view.Content().GetComponentInChildren<Button>()->OnClick.Add(this, [&] { ++clicks; });
    Pull({0, -300}, {0, 0});
    EXPECT_NEAR(Scrolled(), 300, 0.1f);
    LetGo();
    Frames(10);
    EXPECT_GT(Scrolled(), 500);

    // This tap lands on the button while the list still coasts, so it stops the list and is not a
    // click. The next one, at rest, is.
    Tap({0, 0});
    EXPECT_EQ(view.Velocity, Vec2(0));
    EXPECT_EQ(clicks, 0);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, TheEndsResistAndSpringBackToRest) {
    Pull({0, 0}, {0, -400});
    // A pull of 400 past the top moves the content by less than it, between 100 and 250.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-100), testing::Gt(-250)));
    LetGo();
    RunFor(1);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);

    // Fast enough to overshoot the bottom. The view has to come to rest at the end with a velocity
    // of exactly 0.
    view.Velocity = {0, 30000};
    RunFor(2);
    EXPECT_NEAR(Scrolled(), 4000, 0.01f);
    EXPECT_EQ(view.Velocity, Vec2(0));
}

TEST_F(ScrollViewTest, NestedViewsShareDragsByDirection) {
    const auto& shelf = *view.Content().GetComponentInChildren<ScrollView>();
    // Mostly sideways, so the shelf takes the whole drag and the 10 units upwards don't reach the
    // outer view. The second drag also begins on the shelf, but is mostly upright and scrolls the
    // outer view by its full 160.
    Pull({0, 400}, {-200, 410}, 5);
    LetGo();
    EXPECT_GT(shelf.NormalizedPosition().x, 0.1f);
    EXPECT_EQ(Scrolled(), 0);
    Pull({0, 320}, {10, 480}, 5);
    EXPECT_NEAR(Scrolled(), 160, 0.1f);
}

TEST_F(ScrollViewTest, TheWheelGlidesAndStopsAtTheEnd) {
    input.Scroll(OnScreen({0, 0}), {0, -2});
    RunFor(1);
    // Two notches of 160 each. The nine notches back would come to 1440, but the top stops them
    // after 320.
    EXPECT_NEAR(Scrolled(), 320, 0.1f);
    input.Scroll(OnScreen({0, 0}), {0, 9});
    Frames(5);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

}  // namespace
}  // namespace Fernhollow
