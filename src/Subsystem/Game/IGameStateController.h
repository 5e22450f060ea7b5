#pragma once

#include <functional>

#include "Engine/Object/Event.h"
#include "Engine/Reflection/Value.h"
#include "Subsystem/Game/GameplayType.h"

namespace Fernhollow {

/// Knows which gameplay screen is showing, and switches to another.
class IGameStateController : public virtual Object {
public:
    /// During a switch, the incoming screen. Absent before the first switch.
    virtual const MultiEnum& CurrentGameplay() const = 0;
    virtual bool Switching() const = 0;
    bool CheckGameplayType(const MultiEnum& type) const { return CurrentGameplay() == type; }

    /// The parameter goes to the screen, and the callback runs once that is showing. A request made during another
    /// switch is dropped, callback and all.
    virtual void SwitchGame(MultiEnum state, bool closeWindows = true, std::function<void()> callback = nullptr,
                            Value param = {}) = 0;

    /// Raised for every accepted request, whether or not its screen has arrived yet.
    Event<> OnGameplayChanged;
};

}  // namespace Fernhollow
