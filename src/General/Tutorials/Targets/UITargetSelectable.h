#pragma once

#include "Engine/Object/Event.h"
#include "Engine/Widgets/Controls/Selectable.h"
#include "General/Tutorials/Targets/BaseUITarget.h"

namespace Fernhollow {

/// Makes a control a tutorial target, and tells when the player uses it.
class UITargetSelectable final : public BaseUITarget {
public:
    SceneObject& GOTarget() const override { return Target ? Target->GetObject() : GetObject(); }

    /// The control on its own object unless content names another.
    Weak<Selectable> Target;
    /// A button was clicked, or a toggle came on.
    Event<> OnInteract;

private:
    void WhenWoken() override;
    void RemoveFromManager() override;
};

}  // namespace Fernhollow
