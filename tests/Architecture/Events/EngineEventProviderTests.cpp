/*
 * Checks the engine's event hub through listeners that append words to one string, so that a
 * single comparison shows both the order and the number of calls. Frames are run by hand between
 * the steps. Listeners that throw are counted through the errors that they leave.
 */
#include "Architecture/Events/EngineEventProvider.h"
#include "Engine/System/Application.h"
#include "Engine/System/Time/Time.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using Hub = EngineEventProvider;

struct EventHubTest : EngineTest {
    // Keeps the pointer and not the text, so `word` must outlive the listener; the tests pass
    // literals.
    auto Note(const char* word) {
        return [this, word] { heard += word; };
    }

    Routine NoteEveryFrame() {
        while (true) {
            // Waits before the first word, so starting the routine adds nothing by itself.
            co_await NextFrame();
            heard += "routine ";
        }
    }

    std::string heard;
};

TEST_F(EventHubTest, RaisesAFrameInOrderAndOneShotsOnce) {
    Hub::OnLateUpdate().Add(this, Note("late "));
    Hub::OnSecondTick().Add(this, Note("second "));
    Hub::OnNextUpdate().Add(this, [this] {
        heard += "next ";
        // Added while the event is being raised, this one waits for the second frame and is not
        // heard in the third.
        Hub::OnNextUpdate().Add(this, Note("again "));
    });
    Hub::OnUpdate().Add(this, Note("update "));

    Frames(3);

    EXPECT_EQ(heard, "update next second late update again late update late ");
}

TEST_F(EventHubTest, AListenerThatThrowsCostsNoOther) {
    const auto fail = [] { throw std::runtime_error("broken"); };
    for (Event<>* event : {&Hub::OnUpdate(), &Hub::OnNextUpdate(), &Hub::OnSecondTick()}) {
        event->Add(this, fail);
        // The good listener stands behind the failing one, so it is heard only if the exception
        // stops at its source.
        event->Add(this, Note("x"));
    }
    Frames();
    EXPECT_EQ(heard, "xxx");
    EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(EventHubTest, SecondsFollowGameTimeAndCatchUpOneAFrame) {
    RunFor(2.5f);
    Time::SetScale(0);
    Hub::OnSecondTick().Add(this, Note("x"));
    // At scale 0 no game time is added, so these ticks were owed from before. They come one a
    // frame, and the longer run below brings just the one that is left.
    Frames(2);
    EXPECT_EQ(heard, "xx");
    RunFor(5);
    EXPECT_EQ(heard, "xxx");
}

TEST_F(EventHubTest, ForwardsTheApplicationsEventsAndStopsRoutines) {
    Hub::OnApplicationFocusChanged().Add(this, [this](bool focused) { heard += focused ? "focus " : "blur "; });
    Hub::OnApplicationQuitChanged().Add(this, Note("quit"));
    Hub::RoutineStart(NoteEveryFrame());
    Frames();
    Hub::RoutineStopAll();
    Frames();
    Application::Current().SetFocused(false);
    Restart();
    EXPECT_EQ(heard, "routine blur quit");
}

}  // namespace
}  // namespace Fernhollow
