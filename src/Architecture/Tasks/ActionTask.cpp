/*
 * Runs the action before completing, so listeners are called after it returns.
 */
#include "Architecture/Tasks/ActionTask.h"

namespace Fernhollow {

void ActionTask::Start() {
    if (_action) _action();
    Complete();
}

}  // namespace Fernhollow
