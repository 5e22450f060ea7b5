#pragma once

#include <deque>

#include "Architecture/Tasks/ITask.h"

namespace Fernhollow {

/// Runs tasks one after another. An empty queue completes inside `Start`.
class TaskQueue final : public ITask {
public:
    void AddTask(Ref<ITask> task) { _tasksQueue.push_back(std::move(task)); }

    bool IsDone() const override { return _tasksQueue.empty() && !_currentTask; }
    float Progress() const override;
    void Start() override;

private:
    void StartNext();
    void TaskCompleted();

    std::deque<Ref<ITask>> _tasksQueue;
    Ref<ITask> _currentTask;
    int _completedCount = 0;
    int _initialCount = 0;
};

}  // namespace Fernhollow
