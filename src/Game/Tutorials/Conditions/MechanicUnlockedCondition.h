#pragma once

#include <string>

#include "Subsystem/ConfigCommands/Conditions/ConditionBehaviour.h"

namespace Fernhollow {

class MechanicsStatusesManager;

/// True once a feature is open, and its unlocking has been announced.
class MechanicUnlockedCondition final : public ConditionBehaviour {
public:
    explicit MechanicUnlockedCondition(MechanicsStatusesManager& mechanics) : _mechanics(mechanics) {}

    bool Check() const override;

private:
    MechanicsStatusesManager& _mechanics;
};

class MechanicUnlockedConditionSettings final : public ConditionSettingsFor<MechanicUnlockedCondition> {
public:
    std::string MechanicID;
};

}  // namespace Fernhollow
