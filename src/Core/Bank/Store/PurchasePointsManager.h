/*
 * Declares the saved points total and the manager that raises it on every listed purchase. The
 * total lives in `_saveData`, so `Load` has to run before it is read, set or saved; the points for
 * each product come from the bank settings.
 */
#pragma once

#include <string>

#include "Architecture/Loader/ILoader.h"
#include "Engine/Object/Event.h"
#include "Engine/Object/IDisposable.h"
#include "Engine/Services/Store/Product.h"
#include "Subsystem/Save/ISaveEntity.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

class AssetsManager;
class BankSettings;
class PurchaseManager;
class SaveManager;

class PurchasePointsSave final : public SaveObject {
public:
    int PurchasePointsCount = 0;
};

/// Adds up the points of all store purchases.
class PurchasePointsManager final : public IDisposable, public ISaveEntity, public ILoader {
public:
    PurchasePointsManager(SaveManager& saveManager, PurchaseManager& purchaseManager, AssetsManager& assetsManager);

    int PurchasePoints() const { return _saveData->PurchasePointsCount; }
    // Replaces the total rather than adding to it, and accepts the value without a range check.
    void SetPurchasePoints(int points);
    /// False, and 0, for a product that the catalogue lacks.
    bool TryGetProductPurchasePoints(const std::string& productId, int& points) const;

    void Load() override;
    void Save() override;
    void Dispose() override;

    /// The new total.
    Event<int> OnPurchasePointsChanged;

private:
    void HandlePurchaseSuccess(const Product& product);

    SaveManager& _saveManager;
    PurchaseManager& _purchaseManager;
    // Held by reference, so the settings must outlive this manager.
    const BankSettings& _settings;
    Ref<PurchasePointsSave> _saveData;
};

}  // namespace Fernhollow
