#pragma once

#include <optional>

#include "Core/AnimationStateMachine/IStateMachine.h"

namespace Fernhollow {

/// A machine in which any state of its table can follow any other.
class StateMachine final : public IStateMachine {
public:
    explicit StateMachine(StateId defaultState) : _defaultState(defaultState) {}

    IStateAction* StateAction() const override { return _stateAction; }
    StateId State() const override { return _state; }

    void SetStates(States states) override;
    void SetState(StateId state) override;
    void Clear() override { _animationStates.reset(); }

private:
    StateId _defaultState;
    std::optional<States> _animationStates;
    StateId _state;
    Ref<IStateAction> _stateAction;
};

}  // namespace Fernhollow
