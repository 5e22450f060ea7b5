/*
 * Holds the current state of an animation and announces a change only when the new state differs
 * from the old one.
 */
#pragma once

#include "Architecture/Patterns/BaseModel.h"
#include "Core/AnimationStateMachine/StateId.h"

namespace Fernhollow {

/// An animation state that views can follow.
class PetAnimatorModel final : public BaseModel {
public:
    explicit PetAnimatorModel(StateId startState) : _currentState(startState) {}

    StateId CurrentState() const { return _currentState; }
    void SetCurrentState(StateId state) {
        // The exchange stores the new state before the comparison, so whoever is notified already
        // reads it from CurrentState.
        if (std::exchange(_currentState, state) != state) InvokeChanged();
    }

private:
    StateId _currentState;
};

}  // namespace Fernhollow
