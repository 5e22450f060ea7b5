/*
 * Loads a pet's saved rewards, two of them unreadable, and checks that the manager logs the
 * trouble and still hands out the good one.
 */
#include "Game/Pets/Rewards/DelayedRewardsManager.h"
#include "tests/General/Support/EconomyTest.h"

namespace Fernhollow {
namespace {

class DelayedRewardsManagerTest : public EconomyTest {
protected:
    void Install(DiContainer& container) override { container.Bind<DelayedRewardsManager>().AsSelf().AsInterfaces(); }
};

TEST_F(DelayedRewardsManagerTest, AnUnreadableRewardIsLeftOutAndTheRestKept) {
    // The first entry's ticket type lacks the ":delimiter:" that the third one has, and the second
    // names an unknown type. Only the third, with amount 4, can be restored.
    WriteSave("DelayedRewardsSaveData", R"({"RewardsByPet": {"fox": [
        {"__type": "Fernhollow.General.FreeTickets.Quests.FreeTicketQuestElementSave", "TicketType": "torn"},
        {"__type": "Fernhollow.Core.Gone"},
        {"__type": "Fernhollow.General.FreeTickets.Quests.FreeTicketQuestElementSave", "TicketType": "a:delimiter:b", "amount": 4}]}})");
    Boot();
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("A delayed reward of fox")));
    const QuestElements* rewards = Get<DelayedRewardsManager>().GetRewards("fox");
    ASSERT_THAT(rewards, testing::Pointee(testing::SizeIs(1)));
    EXPECT_EQ(rewards->front()->amount, 4);
}

}  // namespace

}  // namespace Fernhollow
