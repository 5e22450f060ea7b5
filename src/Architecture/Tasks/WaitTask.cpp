#include "Architecture/Tasks/WaitTask.h"

#include "Architecture/Events/EngineEventProvider.h"
#include "Engine/System/Time/Time.h"

namespace Fernhollow {

void WaitTask::Start() {
    _endTime = Now() + _duration;
    // The listener holds the task, so that it completes even when whoever started it has let go.
    EngineEventProvider::OnUpdate().Add(this, [self = Ref<WaitTask>(this)] { self->Update(); });
}

float WaitTask::Now() const {
    return _unscaled ? Time::Unscaled() : Time::Now();
}

void WaitTask::Update() {
    if (!IsDone()) return;
    EngineEventProvider::OnUpdate().RemoveAll(this);
    OnComplete();
}

}  // namespace Fernhollow
