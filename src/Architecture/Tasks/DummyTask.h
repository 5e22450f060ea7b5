#pragma once

#include "Architecture/Tasks/ITask.h"

namespace Fernhollow {

/// A task that is driven from outside.
class DummyTask : public ITask {
public:
    bool IsDone() const override { return _isDone; }
    float Progress() const override { return _progress; }
    void Start() override;

    void SetProgress(float progress) { _progress = progress; }
    void Complete();

private:
    bool _isDone = false;
    float _progress = 0;
};

}  // namespace Fernhollow
