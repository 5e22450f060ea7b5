#pragma once

#include "Subsystem/MechanicNotifications/MechanicsBase.h"

namespace Fernhollow {

/// A rule that opens its feature for good, and keeps a view in step with that.
class UnlockRule : public MechanicsBase {
protected:
    /// Whether a player who has no status yet starts with the feature open.
    virtual bool IsReached() const = 0;
    virtual void UpdateView() = 0;

    void WhenStarted() override;
    void Init() override;

    bool IsClosed() const { return Status() == EMechanicStatus::Closed; }
    bool IsOpened() const { return Status() == EMechanicStatus::Opened; }
    void Open();
    /// For a rule that stops listening once it has opened.
    void OpenIfReached();

private:
    EMechanicStatus Status() const { return _mechanicsStatusesManager->GetMechanicStatus(Id()); }
};

}  // namespace Fernhollow
