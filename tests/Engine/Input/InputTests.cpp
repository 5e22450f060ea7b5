/*
 * Feeds presses, moves and releases into the current Input and checks what reaches two kinds of
 * receivers: handler components found by what lies under the pointer, and the events of an
 * InputActionSet. Receivers append words to a list, so one comparison shows both what was heard
 * and in which order. Pointer tests read that list through Take, which runs frames first and
 * empties it; action tests run frames themselves and compare the whole list at the end.
 */
#include "Engine/Input/Input.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics/TapArea.h"
#include "Engine/System/Application.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Heard = std::vector<std::string>;

struct Tappable final : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    explicit Tappable(Heard& heard) : heard(heard) {}
    void OnPointerDown(const PointerEvent&) override {
        heard.emplace_back("down");
        // Thrown after the word is recorded, so a failing press still shows up as "down".
        if (throws) throw std::runtime_error("broken handler");
    }
    void OnPointerUp(const PointerEvent&) override { heard.emplace_back("up"); }
    void OnPointerClick(const PointerEvent&) override { heard.emplace_back("click"); }

    Heard& heard;
    bool throws = false;
};

struct Draggable final : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    explicit Draggable(Heard& heard) : heard(heard) {}
    void OnBeginDrag(const PointerEvent&) override { heard.emplace_back("begin"); }
    void OnDrag(const PointerEvent& event) override { heard.push_back(fmt::format("drag {}", event.delta.x)); }
    void OnEndDrag(const PointerEvent&) override { heard.emplace_back("end"); }

    Heard& heard;
};

/// A list with a button in it, whose icon is what gets hit.
class PointerTest : public EngineTest {
protected:
    // With a size of 200 around its centre, the icon reaches from -100 to 100. The presses at 98
    // rely on being just inside that edge.
    PointerTest() {
        icon.SetSize({200, 200});
        icon.AddComponent<TapArea>();
    }

    static Vec2 At(float x) { return Camera::Main().WorldToScreen({x, 0}); }

    Heard Take() {
        Frames();
        return std::exchange(heard, {});
    }

    Heard heard;
    // Declaration order matters from here on: the objects are created parent first, and the
    // handler needs the button to exist.
    Input& input = Input::Current();
    SceneObject& list = SceneObject::Create("List");
    SceneObject& button = SceneObject::Create("Button", &list);
    SceneObject& icon = SceneObject::Create("Icon", &button);
    Tappable& tappable = button.AddComponent<Tappable>(heard);
};

TEST_F(PointerTest, ATapWithinOneFrameBubblesToTheNearestHandler) {
    Heard outer;
    // Sits on an ancestor and writes to its own list, which stays empty because the button's
    // handler is nearer.
    list.AddComponent<Tappable>(outer);
    input.PointerDown(At(0));
    input.PointerUp(At(5));
    EXPECT_THAT(Take(), ElementsAre("down", "up", "click"));
    EXPECT_THAT(outer, IsEmpty());
}

TEST_F(PointerTest, AReleaseElsewhereIsNoClickButOneOnAShrunkenButtonIs) {
    input.PointerDown(At(0));
    input.PointerUp(At(300));
    EXPECT_THAT(Take(), ElementsAre("down", "up"));

    // 98 is inside the edge at 100. Scaling to 0.9 pulls the edge in to 90, so the release misses
    // the button, yet nothing else lies there and the click counts.
    input.PointerDown(At(98));
    Frames();
    button.SetScale(0.9f);
    input.PointerUp(At(98));
    EXPECT_THAT(Take(), ElementsAre("down", "up", "click"));
}

TEST_F(PointerTest, AShrunkenButtonThatSomethingHasCoveredMeanwhileIsNoClick) {
    input.PointerDown(At(98));
    Frames();
    button.SetScale(0.9f);
    SceneObject& window = SceneObject::Create("Window");
    // Covers -200 to 200, so the release at 98 now hits the window instead of empty space.
    window.SetSize({400, 400});
    window.AddComponent<TapArea>();
    input.PointerUp(At(98));
    EXPECT_THAT(Take(), ElementsAre("down", "up"));
}

TEST_F(PointerTest, ADragBeginsAtTheThresholdAndTakesThePressAway) {
    // Shares the button's list, so the order between losing the press and beginning the drag can
    // be checked.
    list.AddComponent<Draggable>(heard);
    input.PointerDown(At(0));
    input.PointerMove(At(10));
    EXPECT_THAT(Take(), ElementsAre("down"));
    // The threshold lies between 10 and 40. The delta is 40 - 10 = 30, counted from the last move
    // and not from the press.
    input.PointerMove(At(40));
    EXPECT_THAT(Take(), ElementsAre("up", "begin", "drag 30"));
    input.PointerUp(At(40));
    EXPECT_THAT(Take(), ElementsAre("end"));
}

TEST_F(PointerTest, LosingTheFocusReleasesWithoutAClick) {
    input.PointerDown(At(0));
    Application::Current().SetFocused(false);
    // The press has already ended with the lost focus, so this adds neither a second "up" nor a
    // click.
    input.PointerUp(At(0));
    EXPECT_THAT(Take(), ElementsAre("down", "up"));
    EXPECT_FALSE(input.IsPressed());
}

TEST_F(PointerTest, AThrowingOrVanishingHandlerStopsNothing) {
    tappable.throws = true;
    input.PointerDown(At(0));
    input.PointerUp(At(0));
    EXPECT_THAT(Take(), ElementsAre("down", "up", "click"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("broken handler")));

    tappable.throws = false;
    input.PointerDown(At(0));
    // The handler goes away in mid-press; the release must cope with its absence and reports
    // nothing.
    button.Destroy();
    Frames();
    input.PointerUp(At(50));
    EXPECT_THAT(Take(), ElementsAre("down"));
}

class InputActionTest : public EngineTest {
protected:
    InputActionTest() {
        Listen(click.Started, "started");
        Listen(click.Performed, "held");
        Listen(click.Canceled, "canceled");
        Listen(position.Performed, "moved");
        click.Enable();
        position.Enable();
    }

    // Notes the position's x at the moment of the event, which also shows that the position is up
    // to date before the click's listeners run.
    void Listen(Event<>& event, const char* name) {
        event.Add(this, [=, this] { heard.push_back(fmt::format("{} {}", name, position.ReadPosition().x)); });
    }

    Heard heard;
    Input& input = Input::Current();
    InputActionSet actions;
    InputAction& click = actions.FindAction("Click");
    InputAction& position = actions.FindAction("Position");
};

TEST_F(InputActionTest, OnlyALongHoldPerformsTheClick) {
    input.PointerDown({1, 0});
    // Releasing at another place counts as a move first, hence "moved 2" before "canceled 2". The
    // second press lasts long enough to be performed.
    input.PointerUp({2, 0});
    RunFor(1);
    input.PointerDown({3, 0});
    RunFor(2);
    EXPECT_THAT(heard, ElementsAre("started 1", "moved 2", "canceled 2", "started 3", "held 3"));
}

TEST_F(InputActionTest, ASecondFingerIsIgnoredEvenAfterTheFirstLifts) {
    input.PointerDown({1, 0}, 7);
    input.PointerDown({50, 0}, 8);
    input.PointerMove({60, 0}, 8);
    input.PointerUp({1, 0}, 7);
    // Finger 8 does not take over once finger 7 has lifted, so its release is ignored as well.
    input.PointerUp({70, 0}, 8);
    Frames();
    EXPECT_THAT(heard, ElementsAre("started 1", "canceled 1"));
}

TEST_F(InputActionTest, DisablingMidPressReleasesOnceAndEnablingWaitsForANewPress) {
    // Disabling again from inside the cancellation must not raise a second one.
    click.Canceled.Add(this, [this] { click.Disable(); });
    input.PointerDown({1, 0});
    Frames();
    click.Disable();
    // The finger is still down here, but that old press must not start the action again.
    click.Enable();
    RunFor(1);
    input.PointerUp({1, 0});
    Frames();
    EXPECT_THAT(heard, ElementsAre("started 1", "canceled 1"));
}

}  // namespace
}  // namespace Fernhollow
