#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Subsystem/MechanicNotifications/MechanicsStatusesManager.h"

namespace Fernhollow {

/// The rule that unlocks one feature. It belongs in a scene that starts after the saves have been read.
class MechanicsBase : public Component {
public:
    void Construct(MechanicsStatusesManager& mechanicsStatusesManager) {
        _mechanicsStatusesManager = mechanicsStatusesManager;
    }

    /// The feature's key in the statuses.
    virtual std::string Id() const = 0;

protected:
    /// Stores the first status, when there is none yet.
    virtual void Init() = 0;
    /// Listens for the condition, unless the feature is open already.
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;

    void WhenStarted() override;
    void WhenDestroyed() override { Unsubscribe(); }

    Weak<MechanicsStatusesManager> _mechanicsStatusesManager;
};

}  // namespace Fernhollow
