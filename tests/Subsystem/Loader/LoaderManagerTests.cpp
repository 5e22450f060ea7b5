/*
 * Drives the loader with small steps and records what it reports and in which order. Steps are
 * grouped by priority, lower groups first, and each group has a share of the progress that comes
 * from the settings. A group must end before the next begins, and the end callback follows the
 * last one. Steps may wait, finish at once, report twice or throw.
 */
#include "Engine/System/Application.h"
#include "Engine/System/Device.h"
#include "Subsystem/Loader/LoaderManager.h"
#include "tests/Subsystem/Support/ServicesTest.h"

namespace Fernhollow {
namespace {

struct Step final : ILoader {
    Step(int priority, std::function<void()> work) : priority(priority), work(std::move(work)) {}
    int Priority() const override { return priority; }
    void Load() override { work(); }

    int priority;
    std::function<void()> work;
};

struct SlowStep final : ILoaderAsync {
    // The callbacks are taken by value because the coroutine still needs them after its wait.
    // Completion is reported twice on purpose, to show that the step is counted once.
    Task<> Load(std::function<void()> onComplete, std::function<void(float)> onProgress) override {
        onProgress(0.5f);
        co_await Seconds(1);
        onComplete();
        onComplete();
    }
};

/// Ends inside `Load`, after whatever its reports are.
struct InstantStep final : ILoaderAsync {
    using Reports = std::function<void(const std::function<void()>&, const std::function<void(float)>&)>;

    InstantStep(int priority, Reports reports) : priority(priority), reports(std::move(reports)) {}
    int Priority() const override { return priority; }
    Task<> Load(std::function<void()> onComplete, std::function<void(float)> onProgress) override {
        reports(onComplete, onProgress);
        co_return;
    }

    int priority;
    Reports reports;
};

struct MessageBoxes final : Device {
    void ShowMessageBox(const std::string&, const std::string&) override { ++shown; }
    int shown = 0;
};

struct LoaderManagerTest : ServicesTest {
    // Groups 0 and 10 get half of the bar each. A group that is not listed, such as -1, adds
    // nothing.
    void Prepare() override { AddSettings("LoaderSettings", "ProgressSettings: {0: 0.5, 10: 0.5}"); }

    Ref<Step> Noting(int priority, const char* word) {
        return New<Step>(priority, [this, word] { heard += word; });
    }

    Task<> Start(const std::vector<Ref<ILoader>>& steps, std::vector<ILoaderAsync*> slowSteps) {
        // The loader gets raw pointers, so the caller has to keep the steps alive until the task
        // is over.
        loader = New<LoaderManager>(Get<AssetsManager>(), std::vector<ILoader*>(steps.begin(), steps.end()), slowSteps);
        return loader->Start([this] { heard += "end"; }, [this](float progress) { reports.push_back(progress); });
    }

    void Run(const std::vector<Ref<ILoader>>& steps, std::vector<ILoaderAsync*> slowSteps) {
        Finish(Start(steps, std::move(slowSteps)));
    }

    // Kept here so that the loader outlives `Start`, whose task may still be running.
    Ref<LoaderManager> loader;

    std::string heard;
    std::vector<float> reports;
};

TEST_F(LoaderManagerTest, RunsGroupsInOrderAndWeighsTheirProgress) {
    Boot();
    const auto slow = New<SlowStep>();
    Run({Noting(10, "c "), Noting(0, "b "), Noting(10, "d "), Noting(-1, "a ")}, {slow});

    EXPECT_EQ(heard, "a b c d end");
    // Group -1 reports 0. Group 0 holds "b" and the slow step with 0.25 each: half of the slow one
    // gives 0.125, "b" adds 0.25, and the rest gives 0.5. The repeated completion only reports 0.5
    // again. Then "c" and "d" add 0.25 each.
    EXPECT_THAT(reports, testing::ElementsAre(0, 0.125f, 0.375f, 0.5f, 0.5f, 0.75f, 1));
}

TEST_F(LoaderManagerTest, StepsThatAreDoneAlreadyHoldNothingUp) {
    Boot();
    // Nothing is awaited here: with no steps, or with steps that end inside `Load`, the whole run
    // finishes within this call.
    Start({}, {});
    EXPECT_EQ(heard, "end");
    EXPECT_TRUE(reports.empty());

    heard.clear();
    const auto first = New<InstantStep>(0, [](const auto& onComplete, const auto& onProgress) {
        onProgress(0.5f);
        onComplete();
        onComplete();
    });
    const auto second = New<InstantStep>(10, [](const auto& onComplete, const auto& onProgress) {
        onComplete();
        onProgress(0.3f);
    });
    Start({}, {second, first});
    EXPECT_EQ(heard, "end");
    // The steps run by priority, not in the order given. Progress that arrives after completion is
    // passed on as it comes: 0.5 + 0.5 * 0.3 = 0.65.
    EXPECT_THAT(reports, testing::ElementsAre(0.25f, 0.5f, 0.5f, 1, 0.65f));
}

TEST_F(LoaderManagerTest, AFailingStepTellsThePlayerAndQuitsOnceItsGroupHasEnded) {
    Boot();
    const auto device = New<MessageBoxes>();
    // The replacement only counts the messages, so no real box opens.
    Device::Use(*device);
    const auto failing = New<Step>(0, [] { throw std::runtime_error("no board"); });
    Run({failing, Noting(0, "same "), Noting(10, "later ")}, {});

    // The step beside the failing one still runs, but neither the later group nor the end callback
    // is reached.
    EXPECT_EQ(heard, "same ");
    EXPECT_EQ(device->shown, 1);
    EXPECT_EQ(Application::Current().ExitStatus(), EXIT_FAILURE);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no board")));
}

}  // namespace
}  // namespace Fernhollow
