#include "Prestige/IPrestigeProvider.h"
#include "Prestige/PrestigeRewardsManager.h"
#include "tests/Core/Merge/Support/MergeTest.h"

namespace Fernhollow {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

class PrestigeRewardsManagerTest : public MergeTest {
protected:
    // Counts as not loaded until a test sets a number, which is different from being loaded with
    // zero stars.
    struct Stars final : IPrestigeProvider {
        bool IsLoaded() const override { return count.has_value(); }
        int PrestigeStars() const override { return count.value_or(0); }

        std::optional<int> count;
    };

    void Prepare() override {
        MergeTest::Prepare();
        // Each entry pairs a star threshold with its rewards: 0 to 2 stars give leaf_1, 3 to 7
        // give leaf_2, and from 8 the list is empty.
        AddSettings("PrestigeRewardsSettings", "_prestigeRewards: [[0, [[1, leaf_1]]], [3, [[1, leaf_2]]], [8, []]]");
    }

    void Install(DiContainer& container) override {
        MergeTest::Install(container);
        container.BindInstance(*New<Stars>()).AsSelf().As<IPrestigeProvider>();
        container.Bind<PrestigeRewardsManager>().AsSelf().AsInterfaces();
    }

    void SetStars(int count) {
        Get<Stars>().count = count;
        // The count has to be stored first, because listeners read it when the change is
        // announced.
        Get<Stars>().OnPrestigeChange();
    }

    PrestigeRewardsManager& Rewards() { return Get<PrestigeRewardsManager>(); }
};

TEST_F(PrestigeRewardsManagerTest, PeriodsFollowOneAnotherAndReceivingDoesNotDisturbThem) {
    Begin();
    SetStars(2);
    Pass(95);
    Frames(5);
    // 95 seconds hold three full periods and 5 seconds of the fourth. Filling all six places takes
    // 180 seconds, so 85 remain.
    EXPECT_THAT(Rewards().ReadyRewards(), ElementsAre("leaf_1", "leaf_1", "leaf_1"));
    EXPECT_NEAR(Rewards().TimeAllRewardsLeft(), 85, 0.5);
    EXPECT_EQ(Rewards().GetLevelNextListRewards(), 3);

    Rewards().ReceiveAllRewards();
    EXPECT_THAT(Inbox().items, SizeIs(3));
    // The 5 seconds already run plus 26 make 31, enough for one reward. Had receiving restarted
    // the period, 26 would give none.
    Pass(26);
    EXPECT_EQ(Rewards().RewardsCount(), 1);
}

TEST_F(PrestigeRewardsManagerTest, TimeAwayIsPaidOnceTheStarsAreKnownAndAFullListStopsTheClock) {
    Begin();
    Reload(600);
    Frames(10);
    // Nothing is paid while the stars are unknown, since the list to draw from depends on them.
    EXPECT_EQ(Rewards().RewardsCount(), 0);
    SetStars(3);
    Frames(10);
    // 600 seconds are 20 periods, but the list stops at six. The rewards come from the three-star
    // list.
    EXPECT_THAT(Rewards().ReadyRewards(), testing::AllOf(SizeIs(6), Each("leaf_2")));

    Rewards().ReceiveAllRewards();
    Frames(10);
    // The full 180 seconds are left, so the periods beyond the sixth were not carried over.
    EXPECT_NEAR(Rewards().TimeAllRewardsLeft(), 180, 0.5);
}

TEST_F(PrestigeRewardsManagerTest, LoweringALongFullListStartsAFreshPeriod) {
    Begin();
    SetStars(0);
    Rewards().SetRewards(10);
    EXPECT_EQ(Rewards().RewardsCount(), 6);
    Pass(3600);
    Rewards().SetRewards(2);
    Frames(10);
    // The hour passed while the list was full and earns nothing; the next reward needs a fresh 30
    // seconds.
    EXPECT_EQ(Rewards().RewardsCount(), 2);
    Pass(30);
    EXPECT_EQ(Rewards().RewardsCount(), 3);
}

TEST_F(PrestigeRewardsManagerTest, BadDataIsLoggedAndTheRestGoesOn) {
    // Has to be written before Begin loads it. The timer values are unusable and "gone" is no
    // known item, while leaf_3 is valid and must survive.
    WriteSave("PrestigeRewardsManagerSave",
              R"({"TimerSave": {"loops": -1, "durationTicks": 0}, "Rewards": ["gone", "leaf_3"]})");
    Begin();
    SetStars(8);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    // leaf_3 fills one of six places, so five periods of 30 seconds remain, despite the zero
    // duration in the save.
    EXPECT_NEAR(Rewards().TimeAllRewardsLeft(), 150, 0.5);
    Pass(9000);
    Frames(10);
    // TakeErrors also empties the log, so this counts new errors only: one, although 9000 seconds
    // would span many periods.
    EXPECT_THAT(TakeErrors(), SizeIs(1)) << "the list for eight stars is empty";
    EXPECT_THAT(Rewards().ReadyRewards(), ElementsAre("leaf_3"));
}

}  // namespace

}  // namespace Fernhollow
