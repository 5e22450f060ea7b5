#pragma once

#include "Subsystem/NotificationBadge/BaseNotificationBadge.h"

namespace Fernhollow {

class MechanicsStatusesManager;
class PetsCustomizationsManager;

/// Shows until the player has visited every collected pet in the gallery.
class CustomizationViewButtonBadge final : public BaseNotificationBadge {
public:
    void Construct(PetsCustomizationsManager& collection, MechanicsStatusesManager& statuses);

    std::string Value() const override;

private:
    void Subscribe() override;
    void UnSubscribe() override;

    Weak<PetsCustomizationsManager> _collection;
    Weak<MechanicsStatusesManager> _statuses;
};

}  // namespace Fernhollow
