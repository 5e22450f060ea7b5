#pragma once

#include "Core/AnimationStateMachine/StateId.h"
#include "Engine/Object/Event.h"
#include "Engine/Object/OrderedMap.h"

namespace Fernhollow {

class IStateAction;

/// Which state a figure is in. Game logic sets it, and a `StateMachineView` plays it.
class IStateMachine : public virtual Object {
public:
    using States = OrderedMap<StateId, Ref<IStateAction>>;

    Event<> OnStateChanged;

    /// Both are none until a state has been entered.
    virtual IStateAction* StateAction() const = 0;
    virtual StateId State() const = 0;

    /// Takes the table and enters the default state.
    virtual void SetStates(States states) = 0;
    /// Does nothing for the current state or without a table. A state that the table lacks is logged.
    virtual void SetState(StateId state) = 0;
    /// Drops the table; the state stays as it is.
    virtual void Clear() = 0;
};

}  // namespace Fernhollow
