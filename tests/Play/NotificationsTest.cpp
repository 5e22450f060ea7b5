/*
 * Follows local notifications through pausing, resuming and restarting the game. Pausing posts
 * them to the local notification service, where the tests look up fire times by ID. Resuming
 * withdraws them and leaves a delivery count in the wrapper's stored values.
 */
#include "Core/Merge/Generators/MergeItemSpawnerCooldownBehaviour.h"
#include "Engine/Services/Local/LocalNotifications.h"
#include "Engine/Services/Services.h"
#include "Engine/System/Time/Clock.h"
#include "Game/Notifications/LocalNotificationManagerWrapper.h"
#include "General/Entities/EntityInstance.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/GameResources/Logic/RegeneratedResource.h"
#include "Submodule/PetsInSlots/PetsInSlotsManager.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"
#include "tests/Play/Support/PlayTest.h"

namespace Fernhollow {

namespace {

using testing::HasSubstr;

class Notifications : public PlayTest {
protected:
    static constexpr int EnergyID = 1;
    static constexpr int GeneratorsID = 2;
    static constexpr int PetNeedID = 3;

    void SetUp() override {
        options.sandbox = true;
        Start();
    }

    // Gives the fire time of the first post with this ID, or nullopt if there is none. An empty
    // optional compares less than any value, so the GE and GT checks also fail when nothing was
    // posted.
    static std::optional<DateTime> FireTimeOf(int id) {
        for (const auto& posted : Services::Get<INotifications>().As<LocalNotifications>()->All()) {
            if (posted.id == id) return posted.fireTime;
        }
        return std::nullopt;
    }
    static std::string Value(const std::string& key) {
        return Get<LocalNotificationManagerWrapper>().GetValue(key, "none");
    }
};

TEST_F(Notifications, LowEnergyIsAnnouncedWhenFullAndCountedOnReturn) {
    auto& energy = *Get<GameResourcesManager>().GetResource(GameResourceType::Energy)->As<RegeneratedResource>();
    energy.regenerationCount = 4;
    // Nine units short at 4 per period takes three periods (4, 8, 12), hence the 3 *
    // regenerationTime below.
    SetBalance(GameResourceType::Energy, energy.maxGeneratedAmount - 9);
    const DateTime full = Clock::LocalNow().AddSeconds(3 * energy.regenerationTime);
    Run("pause");
    EXPECT_EQ(FireTimeOf(EnergyID), full);
    EXPECT_FALSE(FireTimeOf(PetNeedID));
    // On disk already, in case the game never comes back from the background.
    EXPECT_THAT(Get<SaveManager>().LoadJsonFromFile("LocalNotificationsSaveData"), HasSubstr("Item1"));

    Run("wait 200\nresume");
    EXPECT_EQ(Value(LocalNotificationManager::DeliveredNotificationCounterKey), "1");
    EXPECT_EQ(Value(LocalNotificationManager::ScheduledNotificationIDsKey), "");
    EXPECT_FALSE(FireTimeOf(EnergyID));
}

TEST_F(Notifications, AGeneratorIsAnnouncedOnlyWhileItRecharges) {
    Run("pause");
    EXPECT_FALSE(FireTimeOf(GeneratorsID));

    Run("resume");
    ClearBoard();
    const auto& recharge = *Put("basket_2", {3, 3}).GetBehaviour<MergeItemSpawnerCooldownBehaviour>();
    // Tapping stops once the cooldown begins. The cap of 50 makes a generator that never runs out
    // fail at the ASSERT below instead of looping forever.
    for (int taps = 0; !recharge.cooldown && taps < 50; ++taps) Run("tap cell:3,3\nwait 0.1");
    Run("pause");
    ASSERT_TRUE(FireTimeOf(GeneratorsID));
    EXPECT_GE(FireTimeOf(GeneratorsID), recharge.FullRechargeTime());
}

TEST_F(Notifications, NothingIsScheduledByAGameThatNeverLoaded) {
    // This extra wrapper goes from Initialize straight to Dispose, and disposing must post
    // nothing.
    const auto early = Get<DiContainer>().Instantiate<LocalNotificationManagerWrapper>();
    early->Initialize();
    early->Dispose();
    EXPECT_TRUE(Services::Get<INotifications>().As<LocalNotifications>()->All().empty());
}

TEST_F(Notifications, QuittingSchedulesAndTheNextStartReports) {
    Get<PetsInSlotsManager>().AddPetToSlot("room_moss", "mossling");
    Run("pause");
    EXPECT_GT(FireTimeOf(PetNeedID), Clock::LocalNow());
    EXPECT_FALSE(FireTimeOf(EnergyID));
    // Counted before resuming, which withdraws the posts. Restarting must post the same number
    // again, and a week away lets each fall due.
    const size_t posted = Services::Get<INotifications>().As<LocalNotifications>()->All().size();
    Run("resume");

    Restart(7 * 24 * 3600);
    EXPECT_EQ(Value(LocalNotificationManager::DeliveredNotificationCounterKey), std::to_string(posted));
}

}  // namespace

}  // namespace Fernhollow
