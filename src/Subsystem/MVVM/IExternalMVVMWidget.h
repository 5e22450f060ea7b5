#pragma once

#include "Engine/Reflection/Value.h"

namespace Fernhollow {

/// A plain component that a `ViewModelExternalWidget` hands its value to at every refresh.
class IExternalMVVMWidget : public virtual Object {
public:
    /// The value may be none.
    virtual void SetModel(const Value& value) = 0;
};

}  // namespace Fernhollow
