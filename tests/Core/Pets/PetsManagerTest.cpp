/*
 * Tests the lasting side of pets: demands that decay, evolution with its gifts, the repair of
 * saved records, and the inbox. Most tests adopt a fox, change points through the demand or the
 * manager, and then let time pass in play, in the background or across a restart. The expected
 * numbers follow from the decay rates: 0.1 points a second at the top level, 0.05 in the middle
 * and 0.01 at the bottom.
 */
#include <cmath>

#include "Core/Pets/PetsInboxManager.h"
#include "Engine/System/Application.h"
#include "tests/Core/Pets/Support/PetsTest.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

TEST_F(PetsTest, ADemandFindsItsLevelAndEarnsTheBonusOnlyOnTheWayUp) {
    Begin();
    Adopt();
    struct Case {
        float from, to, points;
        int level;
    };
    // Rising from 34 to 36 enters the top level and ends at 41, while a rise to 42 is already past
    // that and stays 42. Falling from 45 to 36 earns nothing.
    for (const auto [from, to, points, level] :
         {Case{34, 36, 41, 2}, {34, 42, 42, 2}, {45, 36, 36, 2}, {16, 14, 14, 0}, {16, 80, 80, 2}, {45, -1, 25, 1}}) {
        Food().SetPoints(from);
        Food().SetPoints(to);
        EXPECT_FLOAT_EQ(Food().Points(), points) << from << " to " << to;
        EXPECT_EQ(Food().Level(), level) << from << " to " << to;
    }
    Food().SetPoints(41);
    // From 41 it takes 60 seconds to fall to 35 at the top rate and 400 more to reach 15. Decay
    // never raises a demand, so there is no time to wait for level 2.
    EXPECT_NEAR(Food().TimeToLevel(0), 460, 0.01);
    EXPECT_EQ(Food().TimeToLevel(2), PetDemand::Never);
}

TEST_F(PetsTest, DemandsDecayWhilePlayingAndAtEachLevelsRateWhileAway) {
    Begin();
    Adopt();
    RunFor(10);
    // The fox starts with 25 points of food and loses half a point in ten seconds at the middle
    // rate.
    EXPECT_NEAR(Food().Points(), 24.5, 0.06);

    // 150 seconds at the top, 400 in the middle, and 450 at the bottom.
    Pets().AddDemandPoints("fox", "food", 50 - Food().Points(), false);
    Reload(1000);
    // The 50 points lose 15, 20 and 4.5 on the way down through the three levels.
    EXPECT_NEAR(Food().Points(), 10.5, 0.2);
    EXPECT_EQ(PetOf().MoodIdx(), 0);

    const float before = Food().Points();
    // A clock that was set back must neither charge the demand nor refill it.
    Reload(-5000);
    EXPECT_NEAR(Food().Points(), before, 0.02);
    // A year of decay stops at zero and does not go below it.
    StayAway(365 * 86400);
    EXPECT_EQ(Food().Points(), 0);
}

TEST_F(PetsTest, TimeInWhichNothingDecayedIsNotChargedLater) {
    Begin();
    Pet& fox = Adopt();
    StayAway(20);
    EXPECT_NEAR(Food().Points(), 24, 0.1) << "after adopting";

    Pets().RemoveDemandPoints("fox", "food", 99);
    // The food is empty, so these 9000 seconds decay nothing. Charged afterwards at the middle
    // rate they would cost 450 points, but only the 20 seconds after feeding may count, which is
    // one point.
    StayAway(9000);
    Pets().AddDemandPoints("fox", "food", 5, true);
    StayAway(20);
    EXPECT_NEAR(Food().Points(), 19, 0.1) << "after feeding";

    Ripen(fox);
    // A pet that is ready to evolve does not get hungry, so the points stand still until Evolve
    // starts them again at 20.
    StayAway(9000);
    EXPECT_NEAR(Food().Points(), 19, 0.1) << "while waiting to evolve";
    fox.Evolve();
    StayAway(20);
    EXPECT_NEAR(Food().Points(), 19, 0.1) << "after evolving";
}

TEST_F(PetsTest, GiftsHoldUpProgressAndArePaidOnceAcrossRestarts) {
    Begin();
    Adopt();
    Food().SetPoints(45);
    Pets().AddEvolutionPoints("fox", 3.5f, true);
    // With the food high, 3.5 points count as 7 of the 10 that the level needs.
    EXPECT_FLOAT_EQ(PetOf().Evolution().Progress, 0.7f);
    // The call succeeds, yet the points stay at 7, because unpaid gifts hold the progress there.
    EXPECT_TRUE(Pets().AddEvolutionPoints("fox", 3, false));
    EXPECT_EQ(PetOf().Evolution().Points(), 7);

    // With nothing left to decay, only the operations themselves can ask for a save.
    Pets().RemoveDemandPoints("fox", "food", 99);
    Reload();
    std::vector<int> indices;
    Pets().OnEvolutionRewardReceived.Add(this, [&](Pet&, int, int index, int) { indices.push_back(index); });
    Pets().GetRewards(PetOf());
    EXPECT_THAT(indices, ElementsAre(0, 1));
    // The restart after the payout shows that the gifts are recorded as paid: 5 and 7 coins on top
    // of the first 6, once only.
    Reload();
    EXPECT_FALSE(PetOf().IsReadyToGetReward());
    EXPECT_EQ(Balance(Coins), 6 + 5 + 7);

    Pets().AddEvolutionPoints("fox", 99, false);
    Reload();
    EXPECT_TRUE(PetOf().IsReadyToEvolute());
    EXPECT_THAT(petNews, ElementsAre("2 gifts", "ready"));
}

TEST_F(PetsTest, EvolvingNeedsEveryPointAndStartsTheDemandsAgain) {
    Begin();
    Pet& fox = Adopt();
    PetEvolutionLevel& evolution = fox.Evolution();
    // The largest float below 10. The gifts are collected first, so the tiny shortfall is the only
    // thing left to stop the evolution.
    evolution.SetPoints(std::nextafter(10.0f, 0.0f));
    Pets().GetRewards(fox);
    fox.Evolve();
    EXPECT_EQ(evolution.Level(), 0);

    Ripen(fox);
    fox.Evolve();
    EXPECT_EQ(evolution.Level(), 1);
    EXPECT_EQ(evolution.Points(), 0);
    EXPECT_EQ(evolution.TotalRewardIdx(), 2);
    EXPECT_THAT(fox.Demands(), SizeIs(2));
    EXPECT_FLOAT_EQ(Food().Points(), 20);

    Ripen(fox);
    fox.Evolve();
    // Level 1 is the last one, so a second evolution is announced but the level stays.
    EXPECT_EQ(evolution.Level(), 1);
    EXPECT_EQ(std::ranges::count(petNews, "evolved"), 2);

    fox.DebugReset();
    int moodChanges = 0;
    fox.OnDemandLevelChanged.Add(this, [&] { ++moodChanges; });
    // Exactly one change after the reset shows that the pet does not listen to its demand twice.
    Food().SetPoints(1);
    EXPECT_EQ(moodChanges, 1);
}

TEST_F(PetsTest, ADamagedRecordIsRepairedAndUnknownPetsAreKept) {
    WriteSave("PetsSaveData",
              R"({"Pets": [{"ID": "yeti"}, {"ID": "fox", "EvolutionData": {"Level": 9, "CurrentRewardIdx": -2}},
                                           {"ID": "owl", "EvolutionData": null, "DemandsData": [null]}]})");
    Begin();
    // The fox's level 9 is brought down to 1, the last there is, and its negative reward index up
    // to 0. The owl survives its null entries, and the unknown yeti is left out of the list but
    // not out of the save.
    EXPECT_THAT(TakeErrors(), SizeIs(3));
    EXPECT_THAT(Pets().Pets(), SizeIs(2));
    EXPECT_EQ(PetOf().Evolution().Level(), 1);
    EXPECT_EQ(PetOf().Evolution().CurrentRewardIdx(), 0);
    Get<SaveManager>().Save();
    EXPECT_THAT(ReadSave("PetsSaveData"), HasSubstr("yeti"));
}

TEST_F(PetsTest, FocusBeforeLoadingIsIgnored) {
    Begin();
    // This manager is built by hand and never loaded. Time away must not mark it as changed, or
    // its empty state could be saved.
    const auto unloaded = New<PetsManager>(Get<SaveManager>(), *this, Get<AssetsManager>());
    StayAway(5);
    EXPECT_FALSE(unloaded->Dirty());
}

TEST_F(PetsTest, TheInboxKeepsItsOrder) {
    Begin();
    // Two pets take turns, so the order after the restart can be told from a list merely grouped
    // by pet.
    for (const char* id : {"fox", "owl", "fox", "owl"})
        Get<PetsInboxManager>().AddPetIDToInbox(id, ObjectSource::Quest, "");
    Reload();
    auto& inbox = Get<PetsInboxManager>();
    EXPECT_EQ(inbox.GetPetIDFromInbox(), "fox");
    inbox.GetPetIDFromInbox("owl");
    EXPECT_EQ(inbox.GetPetIDFromInbox(), "fox");
    EXPECT_FALSE(inbox.HasPetInInbox());
}

}  // namespace

}  // namespace Fernhollow
