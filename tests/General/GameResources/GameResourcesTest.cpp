/*
 * Runs the resource manager through balance limits, timed refills and level gains. Each test that
 * needs the manager boots the small economy, some from a saved record written beforehand, then
 * changes balances or moves the clock by hand. Restarts in between show what loading does
 * differently from adding: it cuts a balance to its limit and pays for no levels.
 */
#include <climits>

#include "Engine/System/Time/Clock.h"
#include "General/GameResources/Logic/ExperienceResource.h"
#include "General/GameResources/Logic/RegeneratedResource.h"
#include "tests/General/Support/EconomyTest.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GameResourcesTest : public EconomyTest {
protected:
    ExperienceResource& Levels() { return *Resources().GetResource(Experience)->As<ExperienceResource>(); }
    Timer* EnergyTimer() { return Resources().GetResource(Energy)->As<RegeneratedResource>()->timer; }

    void Pass(double seconds) {
        Clock::Advance(TimeSpan::FromSeconds(seconds));
        Frames(2);
    }

    void BootWithRecord(const std::string& resource, const std::string& kind, const std::string& fields) {
        // The record has to be written before Boot, which loads it. The kind becomes part of the
        // saved type name and may differ from the kind in the settings.
        WriteSave("GameResourcesSaveData", R"({"resourceSaves":{")" + resource +
                                               R"(":{"__type":"Fernhollow.General.GameResources.)" + kind +
                                               R"(+Save",)" + fields + "}}}");
        Boot();
    }
};

TEST_F(GameResourcesTest, BalancesNeitherGoBelowZeroNorOverflow) {
    Boot();
    Resources().GetResource(Coins)->OnResourceChanged.Add(this, [this] { heard.emplace_back("coins"); });
    Resources().OnResourceChanged.Add(this, [this](GameResourceType, int amount, const std::string& reason) {
        heard.push_back(reason + std::to_string(amount));
    });
    EXPECT_FALSE(Resources().AddResource(Coins, -7, "Dear"));
    EXPECT_FALSE(Resources().AddResource(Coins, INT_MIN, "Dear"));
    EXPECT_FALSE(Resources().AddResource(None, 1, "Nothing"));
    EXPECT_TRUE(Resources().AddResource(Coins, 0, "Free"));
    EXPECT_TRUE(Resources().AddResource(Coins, -6, "UndoSell"));
    // Refused calls reach no listener. A change of 0 is told by the manager but not by the coins,
    // and for -6 the coins' own listener runs before the manager's.
    EXPECT_THAT(heard, ElementsAre("Free0", "coins", "UndoSell-6"));

    // 95 + INT_MAX would overflow, so the sum stops at INT_MAX. Adding does not hold it to the
    // maxCount of 100.
    Resources().AddResource(Crystals, INT_MAX, "Jackpot");
    EXPECT_EQ(Balance(Crystals), INT_MAX);
    SaveAndRestart();
    EXPECT_EQ(Balance(Coins), 0);
    EXPECT_EQ(Balance(Crystals), 100) << "the limit applies on loading";
}

TEST_F(GameResourcesTest, EnergyRefillsUpToItsCeiling) {
    Boot();
    Pass(45);
    Resources().AddResource(Energy, -2, "Tap");
    // A refill takes 60 seconds counted from the tap, so 59 are too few and 61 are enough. The 45
    // seconds spent at full energy count for nothing.
    Pass(59);
    EXPECT_EQ(Balance(Energy), 98);
    Pass(2);
    EXPECT_EQ(Balance(Energy), 99);
    Pass(600);
    EXPECT_EQ(Balance(Energy), 100);
    EXPECT_EQ(EnergyTimer(), nullptr);
    EXPECT_EQ(Balance(MergeEnergy), 100) << "it starts from nothing, and its last step would overshoot";
}

TEST_F(GameResourcesTest, EnergyRefillsWhileTheGameIsClosed) {
    Boot();
    Resources().AddResource(Energy, -60, "Tap");
    Pass(30);
    SaveAndRestart(TimeSpan::FromMinutes(2));
    Frames();
    // The tap leaves 40. The 30 seconds before closing and the 120 after make two refills of 60,
    // and half of the third is still to wait.
    EXPECT_EQ(Balance(Energy), 42);
    EXPECT_NEAR(EnergyTimer()->Remains(), 30, 1);

    SaveAndRestart(TimeSpan::FromDays(400));
    Frames();
    EXPECT_EQ(Balance(Energy), 100);
}

TEST_F(GameResourcesTest, EnergySavedWithoutARunningTimerStartsOne) {
    BootWithRecord("Energy", "RegeneratedResource", R"("amount":50,"cooldown":{"state":1,"phase":2})");
    // The record has no running timer, so the 60 seconds are counted from a timer started on
    // loading.
    Pass(61);
    EXPECT_EQ(Balance(Energy), 51);
}

TEST_F(GameResourcesTest, AResourceKeepsItsBalanceWhenItsKindChanges) {
    BootWithRecord("Energy", "AccumulatedResource", R"("amount":7)");
    EXPECT_EQ(Balance(Energy), 7);
    EXPECT_NE(EnergyTimer(), nullptr);
}

TEST_F(GameResourcesTest, ExperiencePaysForEachLevelAndStopsAtTheHighest) {
    Boot();
    std::vector<int> gained;
    Levels().OnLevelUp.Add(this, [&] { gained.push_back(Levels().level); });
    Resources().AddResource(Experience, 35, "Build");
    // Level 2 costs 10 and level 3 costs 20, so 35 leaves 5. The listener runs once for each
    // level, with the level already raised. The next 100 pay 30 for level 4 and leave 75.
    EXPECT_THAT(gained, ElementsAre(2, 3));
    EXPECT_EQ(Balance(Experience), 5);

    Resources().AddResource(Experience, 100, "Build");
    SaveAndRestart();
    EXPECT_TRUE(Levels().IsReachedMaxLevel());
    EXPECT_THAT(ReadSave("GameResourcesSaveData"),
                HasSubstr(R"("Experience":{"__type":"Fernhollow.General.GameResources.ExperienceResource+Save",)"
                          R"("experience":75,"level":4})"));
}

TEST_F(GameResourcesTest, LoadingBringsTheLevelIntoRangeAndGainsNone) {
    BootWithRecord("Experience", "ExperienceResource", R"("experience":25,"level":-3)");
    EXPECT_EQ(Levels().level, 1);
    // The loaded 25 could pay for level 2, yet only this call does so: 25 + 5 pays 10 and 20,
    // which gives level 3.
    Resources().AddResource(Experience, 5, "Build");
    EXPECT_EQ(Levels().level, 3);
}

TEST_F(GameResourcesTest, WorksOutProgressions) {
    for (const auto& [type, steps] : {std::pair{ExperienceResourceType::Arifmetic, std::vector{10, 11, 13}},
                                      {ExperienceResourceType::Geometric, {10, 15, 22}},
                                      {ExperienceResourceType::Simple, {}}}) {
        const auto levels = New<ExperienceResource>();
        levels->progressionType = type;
        levels->start = 10;
        levels->step = 1.5f;
        // Fractions are cut from each result, not from the running value: 10, 11.5, 13 become 10,
        // 11, 13, where adding 1.5 to the cut 11 would end in 12. The geometric 22.5 becomes 22.
        levels->ConvertToSimpleProgression(3);
        EXPECT_EQ(levels->progressionSteps, steps);
    }
}

}  // namespace
}  // namespace Fernhollow
