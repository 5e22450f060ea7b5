/*
 * Checks that files written through one FileBatch change together, even when the writing process
 * dies halfway. A forked child commits batches without end while the parent kills it at a random
 * moment, runs recovery and compares the files. The remaining tests need no second process: they
 * lay out the leftovers of a cut batch by hand, or put a folder or a hard link in the way.
 */
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "Engine/System/Files/FileBatch.h"
#include "Engine/System/Files/Files.h"
#include "Engine/System/Maths/Random.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

struct FileBatchTest : EngineTest {
    // All three files get the same number, so a mixture of two batches shows up as unequal texts.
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
        // The parent must close its own writing end, or the read below would never see the end of
        // the pipe and would block forever. The read returns 0 once the child has closed its end
        // too.
        close(started[1]);
        char nothing;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        return child;
    }
};

TEST_F(FileBatchTest, AKillAtAnyMomentLeavesAllFilesOldOrAllNew) {
    for (int round = 0; round < 200; ++round) {
        // Each round counts from its own thousand, so a price of at least round * 1000 proves that
        // this round's first batch survived.
        const pid_t writer = StartWriter(round * 1000);
        // This has to stop the test before kill: a failed fork gives -1, and kill(-1) signals
        // every process the user may signal.
        ASSERT_GT(writer, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(Random::Shared().Range(0, 2000)));
        kill(writer, SIGKILL);
        // Waiting makes sure the writer is gone before recovery touches the same files.
        waitpid(writer, nullptr, 0);

        FileBatch::Recover(DataFolder());
        const std::string price = Files::Read(DataFolder() / "price");
        ASSERT_GE(std::stoi(price), round * 1000);
        ASSERT_EQ(Files::Read(DataFolder() / "goods"), price);
        ASSERT_EQ(Files::Read(DataFolder() / "receipt"), price);
    }
}

TEST_F(FileBatchTest, ABatchThatAnOlderVersionCutShortIsFinished) {
    for (const char* name : {"price", "goods"}) {
        Files::WriteAtomically(DataFolder() / name, "1");
        Files::WriteAtomically(DataFolder() / (std::string(name) + ".next"), "2");
    }
    // The marker names the files whose new text waits beside them under ".next". Recovery puts
    // both in place and removes the marker.
    Files::WriteAtomically(DataFolder() / "batch.ready", "price\ngoods\n");
    FileBatch::Recover(DataFolder());
    EXPECT_EQ(Files::Read(DataFolder() / "price"), "2");
    EXPECT_EQ(Files::Read(DataFolder() / "goods"), "2");
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "batch.ready"));
}

TEST_F(FileBatchTest, AFolderInAFilesPlaceIsLeftOutAndAlone) {
    std::filesystem::create_directories(DataFolder() / "goods" / "inside");
    FileBatch batch(DataFolder());
    batch.Add("price", "1");
    // The refused Add leaves the batch usable: what was added before and after it is still
    // committed.
    EXPECT_THROW(batch.Add("goods", "1"), std::system_error);
    batch.Add("receipt", "1");
    batch.Commit();
    EXPECT_TRUE(std::filesystem::is_directory(DataFolder() / "goods" / "inside"));
    EXPECT_EQ(Files::Read(DataFolder() / "receipt"), "1");
}

TEST_F(FileBatchTest, AFileWithASecondNameKeepsItsTextThere) {
    WriteAll(1);
    std::filesystem::create_hard_link(DataFolder() / "price", DataFolder() / "kept");
    WriteAll(2);
    // The link shares the file that the first batch wrote, so writing into that file would change
    // "kept". The third batch also covers the case that the second one set the old file aside and
    // it is written to again.
    WriteAll(3);
    EXPECT_EQ(Files::Read(DataFolder() / "kept"), "1");
    EXPECT_EQ(Files::Read(DataFolder() / "price"), "3");
}

}  // namespace
}  // namespace Fernhollow
