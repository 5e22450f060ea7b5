#pragma once

#include "Engine/Object/Event.h"

namespace Fernhollow {

/// A flag that can be listened to.
class ActivationManager : public virtual Object {
public:
    bool Active() const { return _active; }
    /// Raises the event even when the value stays the same.
    void SetActive(bool active);
    void SetActiveWithoutNotify(bool active) { _active = active; }

    Event<bool> OnActiveChanged;

private:
    bool _active = false;
};

/// Whether the board is on screen.
class MergeViewActivationManager final : public ActivationManager {};

}  // namespace Fernhollow
