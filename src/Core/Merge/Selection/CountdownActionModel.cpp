/*
 * Keeps an action's listeners on at most one timer, passing its ticks on as changes and dropping
 * it on completion or disposal.
 */
#include "Core/Merge/Selection/CountdownActionModel.h"

#include "Subsystem/Timers/Timer.h"

namespace Fernhollow {

void CountdownActionModel::Dispose() {
    Follow(nullptr);
    MergeItemActionModel::Dispose();
}

void CountdownActionModel::Follow(Timer* timer) {
    // Removing before adding also keeps a second Follow of the same timer from subscribing twice.
    if (_timer) {
        _timer->OnTick.Remove(this, &CountdownActionModel::InvokeChanged);
        _timer->OnComplete.Remove(this, &CountdownActionModel::HandleComplete);
    }
    _timer = timer;
    if (!timer) return;
    timer->OnTick.Add(this, &CountdownActionModel::InvokeChanged);
    timer->OnComplete.Add(this, &CountdownActionModel::HandleComplete);
}

void CountdownActionModel::HandleComplete() {
    Follow(nullptr);
    InvokeChanged();
}

}  // namespace Fernhollow
