#pragma once

#include "Subsystem/ConfigCommands/Conditions/ConditionBehaviour.h"

namespace Fernhollow {

class UIManager;

/// True while no window is open or waiting to open.
class NotShowedAnyWindowCondition final : public ConditionBehaviour {
public:
    explicit NotShowedAnyWindowCondition(UIManager& uiManager) : _uiManager(uiManager) {}

    bool Check() const override;

private:
    UIManager& _uiManager;
};

class NotShowedAnyWindowConditionSettings final : public ConditionSettingsFor<NotShowedAnyWindowCondition> {};

}  // namespace Fernhollow
