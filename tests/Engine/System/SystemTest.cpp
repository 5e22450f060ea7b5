/*
 * Checks the engine's small building blocks: dates and spans, rounding, random numbers, curves,
 * atomic file writes and the lock on a data folder. The tests don't depend on each other. They
 * share just the fixture, which supplies an empty data folder and a clock that stands at noon on 1
 * January 2030.
 */
#include <climits>

#include "Engine/System/Files/Files.h"
#include "Engine/System/Files/FolderLock.h"
#include "Engine/System/Maths/Curve.h"
#include "Engine/System/Maths/Random.h"
#include "Engine/System/Time/Clock.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using System = EngineTest;

TEST_F(System, DatesAndSpansReadAndWriteTheirTexts) {
    // Ticks are 100 nanoseconds long and count from the start of year 1: 719,162 days of
    // 864,000,000,000 ticks.
    EXPECT_EQ(DateTime::FromDate(1970, 1, 1).Ticks, 621'355'968'000'000'000);
    // Offsets are taken off to reach UTC. 01:30 at +02:00 is 23:30 the day before, which is 29
    // February in a leap year, and 22:00:10 at -03:30 falls in the next year. Trailing zeros of
    // the fraction are dropped.
    const std::pair<const char*, const char*> dates[] = {
        {"2030-01-01T12:00:00Z", "2030-01-01T12:00:00"},
        {"2028-03-01T01:30:00.1234567+02:00", "2028-02-29T23:30:00.1234567"},
        {"2030-12-31T22:00:10.50-03:30", "2031-01-01T01:30:10.5"}};
    for (const auto& [given, utc] : dates) EXPECT_EQ(DateTime::Parse(given).ToString(), utc);
    EXPECT_EQ(Clock::UtcNow().Format("HH:mm dd.MM.yy"), "12:00 01.01.30");
    // Only what is added is filled in.
    std::string text = "yyyy-MM ";
    Clock::UtcNow().AppendFormatted(text, "dd.MM.yyyy ");
    DateTime::Parse(dates[1].first).AppendTo(text);
    EXPECT_EQ(text, "yyyy-MM 01.01.2030 2028-02-29T23:30:00.1234567");
    for (const char* bad : {"", "2030-02-30", "2030-01-01T25:00:00", "soon"}) EXPECT_ANY_THROW(DateTime::Parse(bad));

    EXPECT_EQ(TimeSpan::Parse("2"), TimeSpan::FromDays(2));
    EXPECT_EQ(TimeSpan::Parse("-1.02:03:04.5").ToString(), "-1.02:03:04.5000000");
    // The huge span is held at the largest tick count, and adding one more tick must not wrap
    // round to a negative span.
    EXPECT_EQ((TimeSpan::FromDays(1e30) + TimeSpan{1}).Ticks, INT64_MAX);
}

TEST_F(System, ConversionsRoundToEvenAndNeverOverflow) {
    // Halves go to the even neighbour, so 0.5 gives 0 but 1.5 gives 2. Values too large are held
    // at INT_MAX, and NaN becomes 0.
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {-2.5, -2}, {1e30, INT_MAX}, {std::nan(""), 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded);
}

TEST_F(System, ASeedRepeatsAndRangesKeepTheirEnds) {
    Random a(5), b(5);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // The upper end is left out, so the draws are -1, 0 and 1. An empty range, as below,
        // returns its start.
        const int drawn = a.Range(-1, 2);
        EXPECT_EQ(drawn, b.Range(-1, 2));
        seen.insert(drawn);
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(a.Range(4, 4), 4);
}

TEST_F(System, ACurveBendsOnlyWhereAKeyHasASlope) {
    const Curve curve{{{0, 0}, {1, 2}, {2, 2, 0}, {3, 4, 0}}};
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);
    // Both neighbouring keys have a slope of 0, so the curve eases: 3t² - 2t³ at t = 0.25 is
    // 0.15625, and 2 + 2 * 0.15625 = 2.3125. Between the first two keys it is a straight line, and
    // outside the keys the end values hold.
    EXPECT_FLOAT_EQ(curve.Evaluate(2.25f), 2.3125f);
    EXPECT_FLOAT_EQ(curve.Evaluate(9), 4);
}

TEST_F(System, AFailedWriteLeavesTheOldFile) {
    const auto file = DataFolder() / "new" / "file";
    Files::WriteAtomically(file, "old");
    // Every write to /dev/full fails for lack of space. Linking the temporary name to it makes the
    // write fail before the real file is replaced.
    std::filesystem::create_symlink("/dev/full", file.string() + ".tmp");
    EXPECT_THROW(Files::WriteAtomically(file, "new"), std::system_error);
    EXPECT_EQ(Files::Read(file), "old");
}

TEST_F(System, OnlyOneGameHoldsADataFolder) {
    // The optional lets the lock be released halfway through. A second lock in the same process
    // already counts as another holder, and locking leaves no file in the folder.
    std::optional<FolderLock> first(DataFolder());
    EXPECT_FALSE(first->IsHeldByAnother());
    EXPECT_TRUE(FolderLock(DataFolder()).IsHeldByAnother());
    EXPECT_TRUE(std::filesystem::is_empty(DataFolder()));
    first.reset();
    EXPECT_FALSE(FolderLock(DataFolder()).IsHeldByAnother());
}

}  // namespace
}  // namespace Fernhollow
