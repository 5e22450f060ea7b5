#include "Game/Shop/BramblePurchaseManager.h"

#include "Core/Bank/Catalogue/BankSettings.h"
#include "Core/Bank/Store/PurchaseManager.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

BramblePurchaseManager::BramblePurchaseManager(AssetsManager& assetsManager, PurchaseManager& purchaseManager)
    : _settings(assetsManager.RequireModuleSettings<BankSettings>()), _purchaseManager(purchaseManager) {}

void BramblePurchaseManager::Initialize() {
    std::vector<ProductDefinition> catalogue;
    for (const ProductSettings& product : _settings.PurchaseSettings->Products) {
        catalogue.push_back({.id = product.ProductID, .type = product.Type});
    }
    _purchaseManager.Initialize(std::move(catalogue));
}

DESCRIBE(BramblePurchaseManager) {}

}  // namespace Fernhollow
