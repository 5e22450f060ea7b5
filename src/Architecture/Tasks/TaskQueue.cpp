/*
 * Runs the queue as a chain: the completion of one task starts the next, until none is left and
 * the queue itself completes.
 */
#include "Architecture/Tasks/TaskQueue.h"

#include "Engine/Object/Lists.h"

namespace Fernhollow {

float TaskQueue::Progress() const {
    if (IsDone()) return 1;
    if (!_currentTask) return 0;
    // The running task counts by its own share: with 4 tasks, 1 done and the next at 0.5, the
    // result is 0.375.
    return (static_cast<float>(_completedCount) + _currentTask->Progress()) / static_cast<float>(_initialCount);
}

void TaskQueue::Start() {
    _initialCount = CountOf(_tasksQueue);
    StartNext();
}

void TaskQueue::StartNext() {
    if (_tasksQueue.empty()) return OnComplete();
    _currentTask = _tasksQueue.front();
    _tasksQueue.pop_front();
    // Listening comes before `Start`, because a task such as `ActionTask` completes inside it.
    _currentTask->OnComplete.Add(this, &TaskQueue::TaskCompleted);
    _currentTask->Start();
}

void TaskQueue::TaskCompleted() {
    ++_completedCount;
    _currentTask->OnComplete.Remove(this, &TaskQueue::TaskCompleted);
    _currentTask = nullptr;
    StartNext();
}

}  // namespace Fernhollow
