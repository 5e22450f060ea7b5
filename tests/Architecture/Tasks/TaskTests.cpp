/*
 * Drives tasks through the engine's clock: a queue that must run its tasks one after another, and
 * a scene task that first loads and then unloads the same scene, checked before and after
 * simulated frames.
 */
#include "Architecture/Tasks/ActionTask.h"
#include "Architecture/Tasks/LoadingSceneTask.h"
#include "Architecture/Tasks/TaskQueue.h"
#include "Architecture/Tasks/WaitTask.h"
#include "Engine/System/Time/Time.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using TaskTest = EngineTest;

TEST_F(TaskTest, AQueueRunsItsTasksInTurnAndSumsTheirProgress) {
    std::string heard;
    const auto queue = New<TaskQueue>();
    queue->OnComplete.Add(this, [&] { heard += "done"; });
    queue->AddTask(New<ActionTask>([&] { heard += "first "; }));
    queue->AddTask(New<WaitTask>(2.0f, true));
    // The wait still ends with the time scale at zero, so it counts unscaled time.
    Time::SetScale(0);

    queue->Start();
    queue->AddTask(New<ActionTask>([&] { heard += "added "; }));
    RunFor(1);
    EXPECT_EQ(heard, "first ");
    // The first task is done and the wait is half through: (1 + 0.5) / 2 = 0.75. Counting the task
    // added after the start as well would give 0.5.
    EXPECT_NEAR(queue->Progress(), 0.75f, 0.01f);

    RunFor(1.1f);
    EXPECT_EQ(heard, "first added done");
    EXPECT_TRUE(queue->IsDone());
}

TEST_F(TaskTest, LoadsAndUnloadsAScene) {
    AddContent("scenes/Glade", "name: Glade");
    for (const bool isLoading : {true, false}) {
        bool completed = false;
        const auto task = New<LoadingSceneTask>("Glade", LoadSceneMode::Additive, isLoading);
        task->OnComplete.Add(this, [&] { completed = true; });
        task->Start();
        EXPECT_FALSE(task->IsDone());
        Frames();
        EXPECT_TRUE(completed && task->IsDone());
        EXPECT_EQ(Scenes::Current().Find("Glade") != nullptr, isLoading);
    }
}

}  // namespace
}  // namespace Fernhollow
