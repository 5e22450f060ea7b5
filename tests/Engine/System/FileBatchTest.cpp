#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "Engine/System/FileBatch.h"
#include "Engine/System/Files.h"
#include "Engine/System/Random.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

struct FileBatchTest : EngineTest {
    void WriteAll(int number) const {
        FileBatch batch(DataFolder());
        for (const char* name : {"price", "goods", "receipt"}) batch.Add(name, std::to_string(number));
        batch.Commit();
    }

    /// Starts a process that writes batch after batch, and returns once its first is done.
    pid_t StartWriter(int firstNumber) const {
        int started[2];
        EXPECT_EQ(pipe(started), 0);
        const pid_t child = fork();
        if (child == 0) {
            WriteAll(firstNumber);
            close(started[1]);
            for (int number = firstNumber;;) WriteAll(++number);
        }
        close(started[1]);
        char nothing;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        return child;
    }
};

TEST_F(FileBatchTest, AKillAtAnyMomentLeavesAllFilesOldOrAllNew) {
    for (int round = 0; round < 200; ++round) {
        const pid_t writer = StartWriter(round * 1000);
        ASSERT_GT(writer, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(Random::Shared().Range(0, 2000)));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        FileBatch::Recover(DataFolder());
        const std::string price = Files::Read(DataFolder() / "price");
        ASSERT_GE(std::stoi(price), round * 1000);
        ASSERT_EQ(Files::Read(DataFolder() / "goods"), price);
        ASSERT_EQ(Files::Read(DataFolder() / "receipt"), price);
    }
}

}  // namespace
}  // namespace Fernhollow
