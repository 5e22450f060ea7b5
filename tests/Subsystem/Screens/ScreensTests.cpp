/*
 * Shows and hides the loading and switch covers and counts the callbacks: a call that changes
 * nothing answers at once, a real change only after the cover has settled.
 */
#include "Subsystem/Screens/ScreensManager.h"
#include "tests/Subsystem/UI/Support/UITest.h"

namespace Fernhollow {

namespace {

using Covers = UITest;

TEST_F(Covers, ShowProgressAndCallBackOnceWhateverTheirState) {
    Boot();
    Spawn("use: screens/covers");
    ScreensManager screens;
    screens.Initialize();
    ScreenWidget& loading = *screens.LoadingScreen;
    int calls = 0;
    const auto count = [&] { ++calls; };

    loading.Show(count);
    screens.SwitchScreen->Hide(count);
    EXPECT_EQ(calls, 2);
    // The percentage is cut, not rounded, so 99.9 does not read as 100.
    loading.SetProgress(0.999f);
    EXPECT_EQ(TextOf("Bar/Label"), "99 %");

    for (int round = 0; round < 2; ++round) {
        calls = 0;
        loading.Hide(count);
        EXPECT_EQ(calls, 0);
        Settle();
        EXPECT_FALSE(loading.GetObject().ActiveSelf());
        loading.Show(count);
        Settle();
        EXPECT_EQ(calls, 2);
    }
}

}  // namespace

}  // namespace Fernhollow
