#pragma once

#include "Subsystem/NotificationBadge/BaseNotificationBadge.h"

namespace Fernhollow {

class CollectionsManager;

/// Marks the album's button while a reward waits in it.
class CollectionButtonBadge final : public BaseNotificationBadge {
public:
    void Construct(CollectionsManager& collectionsManager);
    std::string Value() const override;

private:
    void Subscribe() override;
    void UnSubscribe() override;

    Weak<CollectionsManager> _collectionsManager;
};

}  // namespace Fernhollow
