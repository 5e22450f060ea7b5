/*
 * Declares the purchase history: a save object with the product ids, and the manager that fills it
 * from the purchase event. `Load` must come before any reading, adding or saving, because all of
 * these go through `_saveData`.
 */
#pragma once

#include <string>
#include <vector>

#include "Architecture/Loader/ILoader.h"
#include "Engine/Object/IDisposable.h"
#include "Engine/Services/Store/Product.h"
#include "Subsystem/Save/ISaveEntity.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

class PurchaseManager;
class SaveManager;

class PurchaseHistorySaveData final : public SaveObject {
public:
    // A product that is bought twice is listed twice.
    std::vector<std::string> ProductIds;
};

/// Remembers the product of every store purchase, in order.
class PurchaseHistoryManager final : public IDisposable, public ISaveEntity, public ILoader {
public:
    PurchaseHistoryManager(PurchaseManager& purchaseManager, SaveManager& saveManager);

    const std::vector<std::string>& GetProductIds() const { return _saveData->ProductIds; }
    void AddPurchase(const std::string& productId);

    void Load() override;
    void Save() override;
    void Dispose() override;

private:
    // Runs once the goods have been given, so failed purchases do not get in.
    void HandlePurchaseSuccess(const Product& product) { AddPurchase(product.definition.id); }

    PurchaseManager& _purchaseManager;
    SaveManager& _saveManager;
    Ref<PurchaseHistorySaveData> _saveData;
};

}  // namespace Fernhollow
