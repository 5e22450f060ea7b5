#pragma once

#include "Subsystem/NotificationBadge/BaseNotificationBadge.h"

namespace Fernhollow {

class DialogsManager;
class UIBlocker;

/// Shows once the story has begun.
class DialogChainsBadge final : public BaseNotificationBadge {
public:
    void Construct(DialogsManager& dialogsManager, UIBlocker& uiBlocker);

    std::string Value() const override;

private:
    void Subscribe() override;
    void UnSubscribe() override;
    /// A new dialog arrives in the middle of a building's upgrade, which the badge should not give away.
    Task<> UpdateOnceInputIsFree();

    Weak<DialogsManager> _dialogsManager;
    Weak<UIBlocker> _uiBlocker;
};

}  // namespace Fernhollow
