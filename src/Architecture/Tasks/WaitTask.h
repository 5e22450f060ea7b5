#pragma once

#include "Architecture/Tasks/ITask.h"

namespace Fernhollow {

/// Completes in the first frame after some seconds of game time, or of real time.
class WaitTask final : public ITask {
public:
    explicit WaitTask(float duration, bool unscaled = false) : _duration(duration), _unscaled(unscaled) {}

    bool IsDone() const override { return _endTime <= Now(); }
    float Progress() const override { return _duration > 0 ? 1 - (_endTime - Now()) / _duration : 1; }
    void Start() override;

private:
    float Now() const;
    void Update();

    float _duration;
    float _endTime = 0;
    bool _unscaled;
};

}  // namespace Fernhollow
