/*
 * Compares formatted durations with exact texts, spaces included.
 */
#include "Subsystem/Localize/Localizer.h"
#include "Subsystem/Timers/TimerFormat.h"
#include "tests/Subsystem/Support/ServicesTest.h"

namespace Fernhollow {
namespace {

using TimerFormatTest = ServicesTest;

TEST_F(TimerFormatTest, ShowsTheUnitsThatMatter) {
    MountGameContent();
    Boot();
    Localizer::Init();
    // 3725 is 3600 + 2 * 60 + 5, hence 1h 2m 5s. A full day keeps its zero hours and seconds but
    // shows no minutes.
    const std::pair<int, const char*> cases[] = {{3725, " 1h 2m 5s "}, {86400, "1d  0h 0s "}, {120, " 2m "},
                                                 {0, " 0s "},          {-5, " -5s "},         {-65, " "}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimerFormat::GetCurrentFormat(seconds), text);
}

}  // namespace
}  // namespace Fernhollow
