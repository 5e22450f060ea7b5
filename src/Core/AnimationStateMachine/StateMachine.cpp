/*
 * Keeps the current state with its action, both taken from a replaceable table, and notifies
 * listeners of each change.
 */
#include "Core/AnimationStateMachine/StateMachine.h"

#include "Architecture/Logger/Log.h"

namespace Fernhollow {

void StateMachine::SetStates(States states) {
    _animationStates = std::move(states);
    SetState(_defaultState);
}

void StateMachine::SetState(StateId state) {
    if ((_state.IsSet() && _state == state) || !_animationStates) return;
    const Ref<IStateAction>* action = _animationStates->Find(state);
    if (!action) return Log::Error("State {0} not found", state);
    // Both fields are set before the event, because StateMachineView reads the action from inside
    // its handler.
    _stateAction = *action;
    _state = state;
    OnStateChanged();
}

}  // namespace Fernhollow
