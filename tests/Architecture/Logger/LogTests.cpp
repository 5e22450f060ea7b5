/*
 * Checks the log from the call to the targets that receive the finished line: the engine,
 * observers and a file. The expected lines carry a fixed time, so they depend on the clock that
 * the test engine sets. A target has to be added before anything is formatted.
 */
#include "Architecture/Logger/Log.h"
#include "Architecture/Logger/LogTargets.h"
#include "Engine/System/Files/Files.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using LogTest = EngineTest;
using testing::ElementsAre;

TEST_F(LogTest, IsSilentAndFormatsNothingWithoutATarget) {
    // {1} has no argument, so formatting this would fail; with no target it never comes to that.
    Log::Error("{0} {1}", 1);
    EXPECT_THAT(Lines(), ElementsAre());
}

TEST_F(LogTest, WritesTimeTagAndMessageOnceToTheEngine) {
    Log::AddEngineTarget();
    // The second call must not make each line appear twice.
    Log::AddEngineTarget();
    // Without arguments the text is taken as it is; the last check of this test shows that the
    // same braces with an argument throw.
    Log::Temp("{braces} stay");
    Log::Warning("{1} of {0}: {2}", 3, "two", TimeSpan::FromMinutes(1));
    Log::Error("gone");

    EXPECT_THAT(Lines(),
                ElementsAre("2030.01.01 12:00:00 [TEMP] {braces} stay",
                            "2030.01.01 12:00:00 [WARNING] two of 3: 00:01:00", "2030.01.01 12:00:00 [ERROR] gone"));
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_ANY_THROW(Log::Info("{braces}", 1));
}

TEST_F(LogTest, ReachesObserversAndFiles) {
    std::string heard;
    const auto observable = New<LogTargetObservable>();
    observable->logInfo.Add(this, [&] { heard += "info "; });
    observable->logAll.Add(this, [&] { heard += "all "; });
    Log::AddTarget(*observable);
    Log::AddTarget(*New<LogTargetFile>(DataFolder() / "log.txt"));

    Log::Info("hello");

    // logAll is heard before logInfo, although its listener was added later.
    EXPECT_EQ(heard, "all info ");
    EXPECT_EQ(Files::Read(DataFolder() / "log.txt"), "2030.01.01 12:00:00 [INFO] hello\n");
}

TEST_F(LogTest, ATargetThatLogsInTurnLeavesTheLineThatItWasGivenAlone) {
    std::vector<std::string> heard;
    const auto observable = New<LogTargetObservable>();
    observable->logAll.Add(this, [&](const std::string& line) {
        heard.push_back(line);
        // Limited to the first line, or the listener would set itself off without end. The inner
        // line is the longer one, so that writing it over the outer line's buffer would show in
        // the second push.
        if (heard.size() == 1) Log::Warning("inner {0}", std::string(40, 'i'));
        heard.push_back(line);
    });
    Log::AddTarget(*observable);

    Log::Info("outer {0}", "line");

    const std::string inner = "2030.01.01 12:00:00 [WARNING] inner " + std::string(40, 'i');
    EXPECT_THAT(heard, ElementsAre("2030.01.01 12:00:00 [INFO] outer line", inner, inner,
                                   "2030.01.01 12:00:00 [INFO] outer line"));
}

}  // namespace
}  // namespace Fernhollow
