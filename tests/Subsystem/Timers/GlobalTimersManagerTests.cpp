/*
 * Follows named timers through quitting and restarting. They count by the clock while the game is
 * closed, are stored as exact text and leave the save once they are complete.
 */
#include "Engine/System/Time/Clock.h"
#include "Subsystem/Timers/GlobalTimersManager.h"
#include "tests/Subsystem/Support/ServicesTest.h"

namespace Fernhollow {
namespace {

struct GlobalTimersTest : ServicesTest {
    Timer* Find(const std::string& name, bool create = false) {
        return Get<GlobalTimersManager>().GetTimer(name, create);
    }
};

TEST_F(GlobalTimersTest, ANamedTimerRunsWhileTheGameIsClosedAndGoesWhenItEnds) {
    Boot();
    EXPECT_EQ(Find("", true), nullptr);
    const int64_t start = Clock::UtcNow().Ticks;
    Find("gate", true)->Init(100, 0, true, false);
    EXPECT_TRUE(Find("gate", true)->IsActive());

    SaveAndRestart(TimeSpan::FromSeconds(40));
    // The text holds the moment of the start and not the time left, which is why time away counts.
    // 100 s are 1,000,000,000 ticks.
    EXPECT_EQ(ReadSave("GlobalTimersSave"),
              R"({"__type":"Fernhollow.Subsystem.Timers.GlobalTimersSave","timers":{"gate":{"state":0,"phase":0,)"
              R"("loops":0,"durationTicks":1000000000,"valueTicks":)" +
                  std::to_string(start) + R"(,"multiElapse":false}}})");
    // 100 s less the 40 away; the tolerance covers the frames run while booting.
    EXPECT_NEAR(Find("gate")->Remains(), 60, 0.5f);

    // Brings the time away to 140 s, past the timer's 100.
    SaveAndRestart(TimeSpan::FromSeconds(100));
    Frames();
    EXPECT_EQ(Find("gate"), nullptr);
    Get<SaveManager>().Save();
    EXPECT_THAT(ReadSave("GlobalTimersSave"), testing::HasSubstr(R"("timers":{})"));
}

TEST_F(GlobalTimersTest, CompletedAndNamelessTimersAreDroppedAsTheyLoad) {
    WriteSave("GlobalTimersSave", R"({"timers":{"done":{"phase":2},"":{},"idle":{"state":1}}})");
    Boot();
    EXPECT_EQ(Find("done"), nullptr);
    EXPECT_NE(Find("idle"), nullptr);
}

}  // namespace
}  // namespace Fernhollow
