/*
 * Reports slot upgrades and unlocks by attaching handlers to every slot itself. The manager's two
 * events and the constructor all lead to FollowAllSlots, which rebuilds the subscriptions from the
 * current list.
 */
#include "Submodule/Pets.Analytic/SlotAnalyticManager.h"

#include "Core/Slots/SlotsManager.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

SlotAnalyticManager::SlotAnalyticManager(SlotsManager& slotsManager) : _slotsManager(slotsManager) {
    Listen(slotsManager.OnSlotsLoaded, &SlotAnalyticManager::FollowAllSlots);
    Listen(slotsManager.SlotAdded, &SlotAnalyticManager::FollowAllSlots);
    // Covers the slots that exist already, for which neither event may come again.
    FollowAllSlots();
}

void SlotAnalyticManager::Dispose() {
    FeatureAnalyticManager::Dispose();
    // The slot handlers were added directly to each slot and not through Listen, so they are
    // removed here by hand.
    LeaveAllSlots();
}

void SlotAnalyticManager::FollowAllSlots() {
    // Leaving first keeps one handler per slot. When a fourth slot is added, the other three are
    // walked again, and without this their upgrades would be sent twice.
    LeaveAllSlots();
    for (const auto& slot : _slotsManager.AllSlots()) {
        slot->OnLevelChanged.Add(this, &SlotAnalyticManager::HandleLevelChanged);
        slot->OnUnlocked.Add(this, &SlotAnalyticManager::HandleUnlocked);
    }
}

void SlotAnalyticManager::LeaveAllSlots() {
    for (const auto& slot : _slotsManager.AllSlots()) {
        slot->OnLevelChanged.RemoveAll(this);
        slot->OnUnlocked.RemoveAll(this);
    }
}

void SlotAnalyticManager::HandleLevelChanged(Slot& slot) {
    Send("SlotUpgrade", {{"id", slot.ID()}, {"level", slot.Level()}});
}

void SlotAnalyticManager::HandleUnlocked(const std::string& slotID, SlotUnlockSource source,
                                         const std::string& sourceID) {
    Parameters parameters{{"id", slotID}, {"source", source}};
    if (!sourceID.empty()) parameters.emplace_back("sourceID", sourceID);
    Send("SlotBuy", parameters);
}

DESCRIBE(SlotAnalyticManager) {}

}  // namespace Fernhollow
