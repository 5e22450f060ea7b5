#pragma once

#include "Subsystem/ConfigCommands/Conditions/ConditionBehaviour.h"

namespace Fernhollow {

class PetsViewMediator;
class RoomsCustomizationsManager;

/// True while the pets screen shows a room that nobody lives in.
class IsCurrentSlotFreeCondition final : public ConditionBehaviour {
public:
    explicit IsCurrentSlotFreeCondition(PetsViewMediator& mediator) : _mediator(mediator) {}

    bool Check() const override;

private:
    PetsViewMediator& _mediator;
};

class IsCurrentSlotFreeConditionSettings final : public ConditionSettingsFor<IsCurrentSlotFreeCondition> {};

/// True while the pets screen shows a room for which the player owns furnishings.
class CurrentSlotHaveCustomizationsCondition final : public ConditionBehaviour {
public:
    CurrentSlotHaveCustomizationsCondition(RoomsCustomizationsManager& furnishings, PetsViewMediator& mediator)
        : _furnishings(furnishings), _mediator(mediator) {}

    bool Check() const override;

private:
    RoomsCustomizationsManager& _furnishings;
    PetsViewMediator& _mediator;
};

class CurrentSlotHaveCustomizationsConditionSettings final
    : public ConditionSettingsFor<CurrentSlotHaveCustomizationsCondition> {};

}  // namespace Fernhollow
