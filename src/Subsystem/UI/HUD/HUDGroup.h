#pragma once

#include <functional>

#include "Engine/Async/Task.h"
#include "Engine/Object/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Subsystem/UI/HUD/HUDType.h"

namespace Fernhollow {

class HUDElement;

/// Some elements of the HUD by their keys. One is shown while the state has every bit of its key.
class HUDGroup final : public Component {
public:
    /// Sets the contents going, and brings in the basic elements unless a state has been set already.
    void Init();
    void SetState(HUDType state, std::function<void()> callback);
    void SetInteractive(HUDType mask);

    OrderedMap<HUDType, Weak<HUDElement>> elements;

private:
    Task<> SetStateRoutine(HUDType state, std::function<void()> callback);

    bool _hasState = false;
};

}  // namespace Fernhollow
