/*
 * Appends the product of each successful purchase to a list that is loaded from and stored through
 * the save manager. The constructor subscribes to the purchase event, and `Dispose` ends that.
 */
#include "Core/Bank/Store/PurchaseHistoryManager.h"

#include "Core/Bank/Store/PurchaseManager.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

PurchaseHistoryManager::PurchaseHistoryManager(PurchaseManager& purchaseManager, SaveManager& saveManager)
    : _purchaseManager(purchaseManager), _saveManager(saveManager) {
    _purchaseManager.OnPurchaseSuccess.Add(this, &PurchaseHistoryManager::HandlePurchaseSuccess);
}

void PurchaseHistoryManager::AddPurchase(const std::string& productId) {
    // Needs `Load` to have run, since `_saveData` is set nowhere else.
    _saveData->ProductIds.push_back(productId);
    // Marks the history as changed, so that the new entry is due for saving.
    SetDirty(true);
}

void PurchaseHistoryManager::Load() {
    _saveData = _saveManager.Get<PurchaseHistorySaveData>();
}

void PurchaseHistoryManager::Save() {
    _saveManager.Set(*_saveData);
}

void PurchaseHistoryManager::Dispose() {
    _purchaseManager.OnPurchaseSuccess.RemoveAll(this);
}

DESCRIBE(PurchaseHistorySaveData, "PurchaseHistorySaveData") {
    type.Field("ProductIds", &PurchaseHistorySaveData::ProductIds);
}

DESCRIBE(PurchaseHistoryManager) {}

}  // namespace Fernhollow
