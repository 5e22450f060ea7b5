#include <csignal>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Core/Bank/Catalogue/BankSettings.h"
#include "Engine/Services/Local/ServiceFiles.h"
#include "Engine/Services/Store/LocalStore.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"
#include "tests/Play/Support/LateSaveTest.h"

namespace Fernhollow {

namespace {

using enum GameResourceType;

/// While this lives no file can grow past this size, so writes tear and fail as they do on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit tiny{bytes, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _limit{};
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

using HardshipTest = LateSaveTest;

class LongHardshipTest : public LateSaveTest {
protected:
    /// Plays in a process of its own, which is killed this long after it has started to buy.
    void BuyUntilKilled(std::chrono::microseconds lifetime) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) BuyForEver(started[1]);

        close(started[1]);
        char nothing;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        std::this_thread::sleep_for(lifetime);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    /// The pack holds 80 crystals.
    [[noreturn]] void BuyForEver(int started) noexcept {
        Start();
        Run("wait 0.5");
        close(started);
        const auto& bank = Get<AssetsManager>().RequireModuleSettings<BankSettings>();
        while (true) {
            bank.BankGroupsByName.At("GroupHard")->items.front()->InvokeBuy(nullptr);
            Run("wait 0.3\ntap name:Confirm\nwait 0.2");
        }
    }
};

TEST_F(HardshipTest, TheGameStartsAndPlaysOnAFullDiskAndSavesOnceThereIsRoom) {
    {
        const FullDisk full(20);
        Start();
        SetBalance(Coins, 123);
        Run("wait 4");
    }
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("SaveJsonToFile")));
    Run("wait 4");
    Player().Kill();
    Start();
    EXPECT_EQ(Balance(Coins), 123);
    EXPECT_EQ(State().level, Level);
}

TEST_F(HardshipTest, ADiskWithRoomForTheBalancesButNotForTheBoardTakesNeither) {
    Start();
    const int coins = Balance(Coins);
    {
        const FullDisk nearlyFull(2000);
        Put("flower_1", {2, 0});
        SetBalance(Coins, coins - 1);
        Get<SaveManager>().Save();
    }
    EXPECT_FALSE(TakeErrors().empty());
    Player().Kill();
    Start();
    EXPECT_EQ(Balance(Coins), coins);
    EXPECT_EQ(NameAt({2, 0}), "oven_5");
}

TEST_F(HardshipTest, TheClockMayBeTenYearsOutEitherWay) {
    constexpr double TenYears = 10 * 365.25 * 24 * 3600;
    Start();
    Player().MoveClock(TenYears);
    Run("monkey 10");
    Restart(-2 * TenYears);
    Run("monkey 10");
    SetBalance(Coins, 123);
    Restart(TenYears);
    EXPECT_EQ(Balance(Coins), 123);
}

TEST_F(LongHardshipTest, AKillAtAnyMomentDamagesNothingAndEveryPurchaseArrivesOnce) {
    Start();
    const int crystals = Balance(Crystals);
    Stop();
    Random chance(testing::UnitTest::GetInstance()->random_seed());
    int purchases = 0;
    for (int kills = 0; kills < 100; ++kills) {
        BuyUntilKilled(std::chrono::microseconds(chance.Range(0, 30'000)));
        Start();
        Run("wait 0.5");
        purchases = ServiceFiles::Load<LocalStore::Ledger>("store.json").purchases;
        ASSERT_EQ(Balance(Crystals), crystals + 80 * purchases) << "after kill " << kills;
        Stop();
    }
    EXPECT_GT(purchases, 0);
}

TEST_F(LongHardshipTest, MonkeysOnALateSaveLeaveSavingAndInputFree) {
    for (options.seed = 1; options.seed <= 4; ++options.seed) {
        SCOPED_TRACE(options.seed);
        Reset();
        Start();
        Run("monkey 1000\nwait 10");
        EXPECT_FALSE(Get<SaveManager>().IsLocked());
        EXPECT_FALSE(Player().See().Tappables().empty());
        Stop();
    }
}

}  // namespace

}  // namespace Fernhollow
