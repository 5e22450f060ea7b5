/*
 * Sends bursts of monkey input to a running game and expects no errors, including across restarts
 * on one save.
 */
#include "tests/Play/Support/PlayTest.h"

namespace Fernhollow {

namespace {

using LongMonkeyTest = PlayTest;

TEST_F(PlayTest, AMonkeyCausesNoError) {
    Start();
    Run("monkey 400");
    EXPECT_EQ(State().errors, 0);
}

TEST_F(LongMonkeyTest, ManyMonkeysInARowCauseNoErrorOnOneSave) {
    withTutorials = true;
    Start();
    for (int monkey = 0; monkey < 5; ++monkey) {
        Run("monkey 3000");
        EXPECT_EQ(State().errors, 0);
        // The seed changes before the restart, so the next session starts with the new one.
        ++options.seed;
        Restart(3600);
    }
}

}  // namespace

}  // namespace Fernhollow
