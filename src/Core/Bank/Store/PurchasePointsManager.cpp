/*
 * Looks up the points of each purchased product in the bank settings and adds them to a saved
 * total. The purchase event leads to `HandlePurchaseSuccess`, which passes the new total to
 * `SetPurchasePoints`, the one place that stores and announces it.
 */
#include "Core/Bank/Store/PurchasePointsManager.h"

#include <algorithm>

#include "Core/Bank/Catalogue/BankSettings.h"
#include "Core/Bank/Store/PurchaseManager.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

PurchasePointsManager::PurchasePointsManager(SaveManager& saveManager, PurchaseManager& purchaseManager,
                                             AssetsManager& assetsManager)
    : _saveManager(saveManager),
      _purchaseManager(purchaseManager),
      _settings(assetsManager.RequireModuleSettings<BankSettings>()) {
    _purchaseManager.OnPurchaseSuccess.Add(this, &PurchasePointsManager::HandlePurchaseSuccess);
}

void PurchasePointsManager::SetPurchasePoints(int points) {
    _saveData->PurchasePointsCount = points;
    SetDirty(true);
    // Raised last, so listeners that read `PurchasePoints` see the new total. It is raised even
    // when the value is the same as before.
    OnPurchasePointsChanged(points);
}

bool PurchasePointsManager::TryGetProductPurchasePoints(const std::string& productId, int& points) const {
    const auto& products = _settings.PurchaseSettings->Products;
    // If an id is listed twice, the first entry counts.
    const auto found = std::ranges::find(products, productId, &ProductSettings::ProductID);
    points = found == products.end() ? 0 : found->PurchasePoints;
    return found != products.end();
}

void PurchasePointsManager::HandlePurchaseSuccess(const Product& product) {
    int points = 0;
    // With a total of 30 and a product worth 5, the total is set to 35. An unlisted product
    // changes nothing and raises no event.
    if (TryGetProductPurchasePoints(product.definition.id, points)) SetPurchasePoints(PurchasePoints() + points);
}

void PurchasePointsManager::Load() {
    _saveData = _saveManager.Get<PurchasePointsSave>();
}

void PurchasePointsManager::Save() {
    _saveManager.Set(*_saveData);
}

void PurchasePointsManager::Dispose() {
    _purchaseManager.OnPurchaseSuccess.RemoveAll(this);
}

DESCRIBE(PurchasePointsSave, "Fernhollow.Core.Bank.PurchasePointsSave") {
    type.Field("PurchasePointsCount", &PurchasePointsSave::PurchasePointsCount);
}

DESCRIBE(PurchasePointsManager) {}

}  // namespace Fernhollow
