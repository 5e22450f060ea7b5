/*
 * Covers the ways of moving between screens: a switch through GameStateController, the sliding
 * strip of pages and the swipe detector. The first test looks at which screen is active and in
 * what order the callbacks come. The other two drive time and the pointer by hand, since their
 * results depend on how long a slide or a swipe takes.
 */
#include "Engine/Input/Input.h"
#include "Game/Navigation/HorizontalScreenScroll.h"
#include "Game/Navigation/ScrollSwipeSwitcher.h"
#include "Subsystem/Game/GameStateController.h"
#include "Subsystem/Game/ScreenView.h"
#include "tests/Subsystem/UI/Support/UITest.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Only Merge and Map have a screen here, so a switch to any other type finds nobody to answer it.
constexpr auto Screens = R"(
children:
  Board: { components: { SocialView: { _type: GameplayType.Merge } } }
  Map: { components: { SocialView: { _type: GameplayType.Map } } })";

struct ScreensTest : UITest {
    void Install(DiContainer& container) override {
        UITest::Install(container);
        container.Bind<GameStateController>().AsSelf().AsInterfaces();
    }
    void SetUp() override { Boot(); }
    GameStateController& Controller() { return Get<GameStateController>(); }
};

TEST_F(ScreensTest, ASwitchThatNoScreenAnswersIsUndoneAndTheNextOneWorks) {
    SceneObject& screens = Spawn(std::string("components: { GameplayScreenSwitch: {} }") + Screens);
    Frames();
    std::vector<std::string> steps;
    Controller().OnGameplayChanged.Add(this, [&] { steps.push_back("changed"); });
    Controller().SwitchGame(GameplayType::MERGE, true, [&] { steps.push_back("arrived"); });

    // The failed switch is rolled back to MERGE and its callback is dropped. It must not leave the
    // controller busy either, or the switch to MAP below would be refused.
    Controller().SwitchGame(GameplayTypeExtended::SHOP, true, [&] { steps.push_back("never"); });
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Screen with type: Shop not found")));
    EXPECT_TRUE(Controller().CheckGameplayType(GameplayType::MERGE));
    EXPECT_EQ(static_cast<int>(HUD().CurrentHudState), 576);

    Controller().SwitchGame(GameplayTypeExtended::MAP);
    // The callback of the first switch runs before the change is announced. The second "changed"
    // belongs to MAP.
    EXPECT_THAT(steps, ElementsAre("arrived", "changed", "changed"));
    EXPECT_EQ(static_cast<int>(HUD().CurrentHudState), 352);
    EXPECT_FALSE(screens.Find("Board")->ActiveSelf());
    EXPECT_TRUE(screens.Find("Map")->ActiveSelf());
}

TEST_F(ScreensTest, ASlideShowsBothPagesAndDropsRequestsUntilItArrives) {
    // The row is 400 wide and starts on item 1, so Map sits at 0 and Board waits at -400, one
    // width to the left.
    SceneObject& row = Spawn(R"(
size: [400, 600]
components:
  HorizontalScreenScroll: { _content: ./Strip, _items: [~Board, ~Map], _startIndex: 1, _transitionTime: 1 }
children:
  Strip:
    children:
      Board: { components: { SocialView: {} } }
      Map: { components: { SocialView: {} } })");
    auto& scroll = *row.GetComponent<HorizontalScreenScroll>();
    SceneObject& board = *row.Find("Strip/Board");
    SceneObject& map = *row.Find("Strip/Map");
    Frames();
    int arrivals = 0;
    scroll.GoToItem(*scroll.Items()[0], {}, [&] { ++arrivals; });
    // Asked for while the first slide is still running, so it is dropped along with its callback.
    // That is why only one arrival is counted at the end.
    scroll.GoToItem(*scroll.Items()[1], {}, [&] { ++arrivals; });
    EXPECT_EQ(map.Position().x, 0);
    EXPECT_EQ(board.Position().x, -400);

    // Halfway through the one-second slide both pages have to be visible; the page left behind is
    // switched off only on arrival, at 1.1 seconds in all.
    RunFor(0.5f);
    EXPECT_TRUE(board.ActiveSelf() && map.ActiveSelf());
    RunFor(0.6f);
    EXPECT_EQ(board.Position().x, 0);
    EXPECT_FALSE(map.ActiveSelf());
    EXPECT_EQ(arrivals, 1);
}

TEST_F(ScreensTest, OnlyAQuickSidewaysSwipeFromInsideCounts) {
    auto& switcher = *Spawn("{ size: [400, 400], components: { ScrollSwipeSwitcher: { _rectTransform: . } } }")
                          .GetComponent<ScrollSwipeSwitcher>();
    std::string heard;
    switcher.ScrollToLeft.Add(this, [&] { heard = "left"; });
    switcher.ScrollToRight.Add(this, [&] { heard = "right"; });

    const Vec2 center(540, 960);
    // A finger going right asks for the left page, and the other way round. The last four cases
    // must stay silent: a move of only 10, one that goes 80 up against 50 sideways, one that takes
    // a full second, and one that begins outside the widget.
    const std::tuple<Vec2, Vec2, float, const char*> cases[] = {
        {center, {100, 20}, 0.1f, "left"}, {center, {-100, 0}, 0.1f, "right"}, {center, {10, 0}, 0.1f, ""},
        {center, {50, 80}, 0.1f, ""},      {center, {100, 0}, 1.0f, ""},       {{50, 50}, {100, 0}, 0.1f, ""}};
    for (const auto& [from, travel, seconds, expected] : cases) {
        // Cleared for each case, so an empty result means that neither event fired.
        heard.clear();
        Input::Current().PointerDown(from);
        RunFor(seconds);
        Input::Current().PointerMove(from + travel);
        Input::Current().PointerUp(from + travel);
        Frames();
        EXPECT_EQ(heard, expected);
    }
}

}  // namespace
}  // namespace Fernhollow
