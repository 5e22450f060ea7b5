#pragma once

#include "Subsystem/NotificationBadge/BaseNotificationBadge.h"

namespace Fernhollow {

class DialogChainData;
class DialogsManager;

/// The badge of a chain's entry in the messenger. It follows its chain, but has no mark to show for it.
class DialogChainBadge final : public BaseNotificationBadge {
public:
    void Construct(DialogsManager& dialogsManager);

    void SetData(DialogChainData& chain);
    std::string Value() const override { return {}; }

private:
    void Subscribe() override;
    void UnSubscribe() override;
    void HandleDialogAdded(const std::string& chainID, int dialogNumber);
    void HandleDialogViewed(const std::string& chainID, int dialogNumber, int seconds);

    Weak<DialogsManager> _dialogsManager;
    Ref<DialogChainData> _chain;
};

}  // namespace Fernhollow
