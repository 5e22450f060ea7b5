#pragma once

#include "Engine/Object/Event.h"
#include "Engine/Object/IDisposable.h"

namespace Fernhollow {

/// Something that a view can be bound to. Whoever changes it calls `InvokeChanged`, and the views read it again.
class IModel : public virtual IDisposable {
public:
    Event<> OnChanged;

    virtual void InvokeChanged() { OnChanged(); }
    /// Drops the listeners. The model stays usable.
    void Dispose() override { OnChanged.Clear(); }
};

}  // namespace Fernhollow
