/*
 * Chooses the animation state of the pet on the current page by asking a list of triggers. SetSlot
 * follows a page, SetStateMachine hands its pet and state machine to the triggers, and UpdateState
 * picks the state. The choice is made again when a trigger changes, when the page changes, and
 * when the machine comes to Begin.
 */
#include "Game/Pets/Screen/PetTriggersController.h"

#include <algorithm>

#include "Core/AnimationStateMachine/IStateMachine.h"
#include "Core/Pets/Triggers/PetStateTrigger.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Pets/Pages/PetViewModel.h"
#include "Game/Pets/Pages/SlotViewModel.h"

namespace Fernhollow {

PetTriggersController::PetTriggersController(std::vector<IPetStateTrigger*> triggers) {
    // Highest priority first, as UpdateState takes the first answer. Priorities 1, 5, 5 become 5,
    // 5, 1, with the two equal ones in their given order.
    std::ranges::stable_sort(triggers, std::greater{}, &IPetStateTrigger::Priority);
    for (IPetStateTrigger* trigger : triggers) {
        _triggers.emplace_back(trigger);
        trigger->OnChange.Add(this, &PetTriggersController::UpdateState);
    }
}

void PetTriggersController::SetSlot(SlotViewModel* slot) {
    if (slot == _slot) return;
    if (_slot) _slot->OnChanged.RemoveAll(this);
    _slot = slot;
    if (slot) slot->OnChanged.Add(this, &PetTriggersController::SetStateMachine);
    SetStateMachine();
}

void PetTriggersController::SetStateMachine() {
    // The machine is switched first, because Init below passes _stateMachine on to the triggers.
    Drive(_slot ? _slot->PetViewModel().StateMachine() : nullptr);
    Pet* pet = _slot ? _slot->PetViewModel().Pet() : nullptr;
    for (IPetStateTrigger* trigger : _triggers) trigger->Init(pet, _stateMachine);
    UpdateState();
}

void PetTriggersController::Drive(IStateMachine* stateMachine) {
    // A page often changes while its machine stays the same; returning here keeps the one
    // subscription from being added twice.
    if (stateMachine == _stateMachine) return;
    if (_stateMachine) _stateMachine->OnStateChanged.RemoveAll(this);
    _stateMachine = stateMachine;
    if (stateMachine) stateMachine->OnStateChanged.Add(this, &PetTriggersController::OnStateChanged);
}

void PetTriggersController::UpdateState() {
    if (!_stateMachine) return;
    for (IPetStateTrigger* trigger : _triggers) {
        const std::optional<PetStates> state = trigger->GetState();
        // A trigger without a value passes the choice to the next. If none has one, the machine
        // keeps its state.
        if (!state) continue;
        // A state that is already playing is not set again.
        if (_stateMachine->State() != *state) _stateMachine->SetState(*state);
        return;
    }
}

void PetTriggersController::OnStateChanged() {
    if (_stateMachine && _stateMachine->State() == PetStates::Begin) UpdateState();
}

void PetTriggersController::Dispose() {
    if (_slot) _slot->OnChanged.RemoveAll(this);
    for (IPetStateTrigger* trigger : _triggers) trigger->OnChange.RemoveAll(this);
    // Drops the subscription to the machine as well as the pointer, after which UpdateState does
    // nothing.
    Drive(nullptr);
}

DESCRIBE(PetTriggersController) {}

}  // namespace Fernhollow
