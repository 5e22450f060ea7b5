#pragma once

#include "Engine/Object/Event.h"
#include "Engine/Object/IDisposable.h"

namespace Fernhollow {

/// An occasion for a bucket to make orders. It belongs to the settings, so `Init` may come again after `Dispose`.
class IQuestGeneratorTrigger : public virtual IDisposable {
public:
    Event<> OnTriggered;

    /// Starts listening; it has been injected by then.
    virtual void Init() = 0;
};

}  // namespace Fernhollow
