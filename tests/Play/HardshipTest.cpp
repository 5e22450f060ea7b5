#include <csignal>
#include <set>
#include <thread>

#include <fcntl.h>
#include <linux/fs.h>
#include <nlohmann/json.hpp>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Core/Bank/Catalogue/BankSettings.h"
#include "Core/Bank/Store/PurchaseManager.h"
#include "Engine/Services/Local/ServiceFiles.h"
#include "Engine/Services/Store/LocalStore.h"
#include "Engine/System/Time/Clock.h"
#include "Game/Shop/Items/MergeItemsShopSlot.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/GameResources/Logic/RegeneratedResource.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"
#include "tests/Play/Support/LateSaveTest.h"

namespace Fernhollow {

namespace {

using enum GameResourceType;

/// Every running lap stored in the record starts no later than `now`: a lap that the clock set back has moved is
/// stored as moved, whichever service owns it.
void ExpectNoStoredLapAhead(const nlohmann::json& node, int64_t now, const std::string& where) {
    const bool isRunningLap = node.is_object() && node.contains("durationTicks") && node.value("state", -1) == 0 &&
                              node.value("phase", -1) == 1;
    if (isRunningLap) EXPECT_LE(node["valueTicks"].get<int64_t>(), now) << where;
    if (!node.is_structured()) return;
    for (const auto& [key, child] : node.items()) ExpectNoStoredLapAhead(child, now, where + "/" + key);
}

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

/// While this lives nothing in the folder can be made, changed, renamed or deleted, as on a disk mounted read-only.
/// Root ignores the modes, so the files are marked immutable as well where the file system allows it.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : _folder(std::move(folder)) { Mark(true); }
    ~ReadOnlyFolder() { Mark(false); }

    /// False where neither marking takes, and the test has to be skipped.
    bool Holds() const {
        const std::filesystem::path probe = _folder / "probe";
        const int file = open(probe.c_str(), O_WRONLY | O_CREAT, 0644);
        if (file < 0) return true;
        close(file);
        std::filesystem::remove(probe);
        return false;
    }

private:
    void Mark(bool readOnly) const {
        std::vector<std::filesystem::path> entries{_folder};
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_folder)) entries.push_back(entry);
        for (const auto& entry : entries) {
            const bool isFolder = std::filesystem::is_directory(entry);
            chmod(entry.c_str(), readOnly ? (isFolder ? 0555 : 0444) : (isFolder ? 0755 : 0644));
            const int descriptor = open(entry.c_str(), O_RDONLY | O_NONBLOCK);
            if (descriptor < 0) continue;
            int flags = 0;
            if (ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
                flags = readOnly ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
                ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
            }
            close(descriptor);
        }
    }

    std::filesystem::path _folder;
};

/// Plays in a process of its own and kills it, as a power cut or the system would, and then looks at what is left.
class KillTest : public LateSaveTest {
protected:
    using Play = std::function<void()>;

    /// The process is killed this long after the game has booted, and the play runs over and over until then.
    void PlayUntilKilled(const Play& play, std::chrono::microseconds lifetime) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) PlayForEver(play, started[1]);

        close(started[1]);
        char nothing;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        std::this_thread::sleep_for(lifetime);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The game ended before the kill";
    }

    /// Starts again after a kill: the game complains of nothing, and every record it left still parses.
    void ExpectWholeRecords() {
        Start();
        Run("wait 0.5");
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder())) {
            const Path& file = entry.path();
            EXPECT_FALSE(file.filename().string().starts_with("save.backup")) << file;
            EXPECT_NE(file.extension(), ".damaged") << file;
            if (entry.is_regular_file() && file.extension() == ".json") {
                EXPECT_TRUE(nlohmann::json::accept(Files::Read(file))) << file;
            }
        }
    }

    /// Every purchase that the store has charged for has been given once, and the store holds none back. Gives how
    /// many it has charged for.
    int ExpectEveryPurchaseGivenOnce() {
        const auto ledger = ServiceFiles::Load<LocalStore::Ledger>("store.json");
        EXPECT_THAT(ledger.unfinished, testing::IsEmpty());
        const auto& granted = Get<SaveManager>().Get<GrantedPurchasesSave>().TransactionIds;
        const std::set<std::string> distinct(granted.begin(), granted.end());
        EXPECT_EQ(distinct.size(), granted.size());
        EXPECT_EQ(granted.size(), LateSavePurchases + ledger.purchases);
        return ledger.purchases;
    }

    /// Lets the player buy the pack of 80 crystals, as the bank's button would.
    void Buy() {
        const auto& bank = Get<AssetsManager>().RequireModuleSettings<BankSettings>();
        bank.BankGroupsByName.At("GroupHard")->items.front()->InvokeBuy(nullptr);
        Run("wait 0.3\ntap name:Confirm\nwait 0.2");
    }

    /// Anything at all, with a purchase now and then. The prompt may well be covered by what the monkey opened.
    void Wander() {
        Run("monkey 40");
        if (Player().Whim().Range(0, 4) > 0) return;
        try {
            Buy();
        } catch (const Drive::CommandError&) {
        }
    }

    /// Plays sensibly towards the next levels, and wanders once it is stuck.
    void Advance() {
        try {
            Run("play level " + std::to_string(State().level + 1));
        } catch (const Drive::CommandError&) {
            Run("monkey 40");
        }
    }

    /// The purchases that the late save has been given already.
    static constexpr size_t LateSavePurchases = 16;

private:
    [[noreturn]] void PlayForEver(const Play& play, int started) noexcept {
        Start();
        Run("wait 0.5");
        close(started);
        while (true) play();
    }
};

using HardshipTest = KillTest;
using LongHardshipTest = KillTest;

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

TEST_F(HardshipTest, APackBoughtWhileAnyOneRecordCannotBeWrittenArrivesOnce) {
    for (const auto& entry : std::filesystem::directory_iterator(LateSave())) {
        const Path record = entry.path().filename();
        SCOPED_TRACE(record);
        Reset();
        // A folder where the new text of the record would go.
        const Path inTheWay = SaveFolder() / (record.string() + ".next");
        std::filesystem::create_directory(inTheWay);
        Start();
        Run("wait 0.5");
        const int crystals = Balance(Crystals);
        // Every record is written with the purchase.
        for (ISaveEntity* owner : Drive::GameContainer().ResolveAll<ISaveEntity>()) owner->SetDirty(true);
        Buy();
        Stop();
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(record.stem().string())));

        std::filesystem::remove(inTheWay);
        ExpectWholeRecords();
        EXPECT_EQ(Balance(Crystals), crystals + 80);
        EXPECT_EQ(ExpectEveryPurchaseGivenOnce(), 1);
        Stop();
    }
}

TEST_F(HardshipTest, TheGameStartsAndPlaysOnAReadOnlyDiskAndSavesOnceItIsWritable) {
    {
        const ReadOnlyFolder readOnly(DataFolder());
        if (!readOnly.Holds()) GTEST_SKIP() << "This file system lets the test write everywhere";
        Start();
        Run("monkey 100\nwait 4");
        SetBalance(Coins, 123);
        Run("wait 4");
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("SaveJsonToFile")));
    }
    Run("wait 4");
    const int coins = Balance(Coins);
    Player().Kill();
    Start();
    EXPECT_EQ(Balance(Coins), coins);
    EXPECT_EQ(State().level, Level);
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

TEST_F(HardshipTest, AClockSetBackMakesNoLapLongerThanItShouldBe) {
    constexpr double Day = 24 * 3600;
    for (const double back : {60.0, Day, 365 * Day}) {
        SCOPED_TRACE(back);
        Reset();
        options.utc = SavedAt() + TimeSpan::FromHours(2);
        Start();
        Run("wait 0.5");
        SetBalance(Energy, 10);
        Run("wait 1");
        Restart(-back);
        Run("wait 0.5");
        Get<SaveManager>().Save();

        const auto& energy = dynamic_cast<RegeneratedResource&>(*Get<GameResourcesManager>().GetResource(Energy));
        const DateTime now = Clock::UtcNow();
        EXPECT_LE(energy.timer->StartTime(), now);
        EXPECT_LE(DateTime{Get<SaveManager>().Get<MergeItemsShopSaveData>().TimerSave.value().valueTicks}, now);
        for (const auto& file : std::filesystem::directory_iterator(SaveFolder())) {
            if (file.path().extension() != ".json") continue;
            const std::string name = file.path().filename();
            ExpectNoStoredLapAhead(nlohmann::json::parse(Files::Read(file.path())), now.Ticks, name);
        }
        Run("wait " + std::to_string(energy.regenerationTime));
        EXPECT_EQ(Balance(Energy), 10 + energy.regenerationCount);
        Stop();
    }
}

TEST_F(LongHardshipTest, AKillAtAnyMomentDamagesNothingAndEveryPurchaseArrivesOnce) {
    Start();
    const int crystals = Balance(Crystals);
    Stop();
    Random chance(testing::UnitTest::GetInstance()->random_seed());
    int purchases = 0;
    for (int kills = 0; kills < 100; ++kills) {
        PlayUntilKilled([this] { Buy(); }, std::chrono::microseconds(chance.Range(0, 30'000)));
        Start();
        Run("wait 0.5");
        purchases = ServiceFiles::Load<LocalStore::Ledger>("store.json").purchases;
        ASSERT_EQ(Balance(Crystals), crystals + 80 * purchases) << "after kill " << kills;
        Stop();
    }
    EXPECT_GT(purchases, 0);
}

TEST_F(HardshipTest, AKillInTheMiddleOfPlayLeavesRecordsThatLoad) {
    Random chance(testing::UnitTest::GetInstance()->random_seed());
    const std::tuple<bool, Play> plays[] = {
        {true, [this] { Wander(); }},
        {false, [this] { Advance(); }},
    };
    for (const auto& [late, play] : plays) {
        for (int kill = 0; kill < 3; ++kill) {
            SCOPED_TRACE(testing::Message() << (late ? "late save" : "new game") << ", kill " << kill);
            if (!late && kill == 0) std::filesystem::remove_all(SaveFolder());
            PlayUntilKilled(play, std::chrono::milliseconds(chance.Range(0, 1500)));
            ExpectWholeRecords();
            Stop();
        }
        Reset();
    }
}

/// FERNHOLLOW_KILLS sets how many times, 200 by default.
TEST_F(LongHardshipTest, KillsAtAnyMomentOfPlayDamageNoRecordAndLoseNoPurchase) {
    const char* asked = std::getenv("FERNHOLLOW_KILLS");
    const int kills = asked ? std::atoi(asked) : 200;
    Random chance(testing::UnitTest::GetInstance()->random_seed());
    int purchases = 0;
    int sinceReset = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill);
        options.seed = kill + 1;
        // Now and then a new game, which is played towards the next level rather than at random.
        const bool fresh = kill % 10 == 9;
        if (fresh) std::filesystem::remove_all(SaveFolder());
        PlayUntilKilled(fresh ? Play([this] { Advance(); }) : Play([this] { Wander(); }),
                        std::chrono::microseconds(chance.Range(0, 1'500'000)));
        ExpectWholeRecords();
        if (!fresh) sinceReset = ExpectEveryPurchaseGivenOnce();
        Stop();
        // The first fault is the one to look at: a damaged save complains again on every later start.
        if (HasFailure()) return;
        if (!fresh) continue;
        Reset();
        purchases += std::exchange(sinceReset, 0);
    }
    purchases += sinceReset;
    RecordProperty("purchases", purchases);
    EXPECT_GT(purchases, 0);
}

TEST_F(LongHardshipTest, MonkeysOnALateSaveLeaveSavingAndInputFree) {
    for (options.seed = 1; options.seed <= 4; ++options.seed) {
        SCOPED_TRACE(options.seed);
        Reset();
        Start();
        Run("monkey 1000\nwait 10");
        EXPECT_FALSE(Get<SaveManager>().IsLocked());
        // A lesson may shut things out, and one may have begun on the way.
        const Drive::GameState state = State();
        if (!state.tutorial) {
            for (const auto& [what, holders] : state.locks) EXPECT_THAT(holders, testing::IsEmpty()) << what;
        }
        EXPECT_FALSE(Player().See().Tappables().empty());
        Stop();
    }
}

}  // namespace

}  // namespace Fernhollow
