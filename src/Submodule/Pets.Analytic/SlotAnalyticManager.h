#pragma once

#include "Core/Slots/Slot.h"
#include "Subsystem/Analytics/FeatureAnalyticManager.h"

namespace Fernhollow {

class SlotsManager;

/// Reports the rooms that players unlock and upgrade.
class SlotAnalyticManager final : public FeatureAnalyticManager {
public:
    explicit SlotAnalyticManager(SlotsManager& slotsManager);

    void Dispose() override;

private:
    /// Whether it is loaded or added later, each room is followed once.
    void FollowAllSlots();
    void LeaveAllSlots();
    void HandleLevelChanged(Slot& slot);
    void HandleUnlocked(const std::string& slotID, SlotUnlockSource source, const std::string& sourceID);

    SlotsManager& _slotsManager;
};

}  // namespace Fernhollow
