#pragma once

#include "Core/Merge/Selection/MergeItemActionModel.h"

namespace Fernhollow {

class Timer;

/// An action whose title counts down: it announces a change every second, and when the time is up.
class CountdownActionModel : public MergeItemActionModel {
public:
    void Dispose() override;

protected:
    /// Lets go of the timer before; null follows none.
    void Follow(Timer* timer);

private:
    void HandleComplete();

    Weak<Timer> _timer;
};

}  // namespace Fernhollow
