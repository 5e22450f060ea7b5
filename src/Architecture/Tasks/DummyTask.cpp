/*
 * Keeps progress and completion as plain fields, both set before listeners hear of the completion.
 */
#include "Architecture/Tasks/DummyTask.h"

namespace Fernhollow {

void DummyTask::Start() {
    _progress = 0;
    _isDone = false;
}

void DummyTask::Complete() {
    _progress = 1;
    _isDone = true;
    OnComplete();
}

}  // namespace Fernhollow
