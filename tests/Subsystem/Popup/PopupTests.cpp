/*
 * Plays the popups in a running scene and reads their labels back. A toast has to keep its place
 * until its lifetime is over, and a countdown view has to follow its model as the timer starts,
 * runs, stops and is taken away.
 */
#include "Subsystem/Popup/Countdown/TimerModel.h"
#include "Subsystem/Popup/Countdown/TimerView.h"
#include "Subsystem/Popup/PopUpManager.h"
#include "tests/Subsystem/UI/Support/UITest.h"

namespace Fernhollow {

namespace {

struct Popups : UITest {
    Popups() { Boot(); }
};

TEST_F(Popups, OneToastShowsAtATimeAndWhollyOnTheScreen) {
    auto& toasts = Get<PopUpManager>();
    toasts.CreateMessage("window/warning", {540, 0});
    // Stops 0.1 s short of the lifetime, so the next message arrives while the first is still on
    // show and must not replace it.
    RunFor(PopUpSettings::Instance().msgLifetime - 0.1f);
    toasts.CreateMessage("window/okay", {0, 0});
    EXPECT_EQ(TextOf("Toast/Label"), "Take care");
    EXPECT_THAT(Find("Toast").WorldRect().max.x, testing::AllOf(testing::Gt(480), testing::Le(540)));

    RunFor(0.2f);
    toasts.CreateMessage("window/okay", {0, 0});
    EXPECT_EQ(TextOf("Toast/Label"), "OK");
}

TEST_F(Popups, ACountdownReadsLikeAClock) {
    EXPECT_EQ(TimerModel::TicksToString(TimeSpan::FromHours(26).Ticks), "1.02:00:00");
    EXPECT_EQ(TimerModel::TicksToString(TimeSpan::FromSeconds(3723).Ticks), "01:02:03");

    auto& view = *Spawn("{ use: ui/timer, name: Clock, components: { TimerView: { _text: ./Label } } }")
                      .GetComponent<TimerView>();
    const auto model = New<TimerModel>();
    view.SetModel(model);
    // The half second keeps the readings off a second's edge: 90.5 s reads 01:30, and the 80.3 s
    // left after 10.2 s reads 01:20.
    model->StartTimer(New<Timer>(90.5f, 0, true, false)->Save());
    EXPECT_EQ(TextOf("Clock/Label"), "01:30");
    RunFor(10.2f);
    EXPECT_EQ(TextOf("Clock/Label"), "01:20");
    model->StopTimer();
    EXPECT_EQ(TextOf("Clock/Label"), "00:00");
    view.SetModel(nullptr);
    EXPECT_EQ(TextOf("Clock/Label"), "");
}

}  // namespace

}  // namespace Fernhollow
