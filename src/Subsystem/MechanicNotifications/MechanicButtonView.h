#pragma once

#include "Engine/Scene/Component.h"

namespace Fernhollow {

/// The button of a feature that starts out locked.
class MechanicButtonView : public Component {
public:
    virtual void SetLock(bool isLocked) = 0;
};

}  // namespace Fernhollow
