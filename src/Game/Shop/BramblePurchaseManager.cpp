/*
 * Hands the products of the bank settings to the purchase manager, and reacts when purchasing is
 * unavailable. The listener is added on construction, so it is already in place when Initialize
 * passes the catalogue on.
 */
#include "Game/Shop/BramblePurchaseManager.h"

#include "Core/Bank/Catalogue/BankSettings.h"
#include "Core/Bank/IBankMediator.h"
#include "Core/Bank/Store/PurchaseManager.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

// The listener keeps a reference to the bank mediator, which must therefore live as long as the
// event can be raised.
BramblePurchaseManager::BramblePurchaseManager(AssetsManager& assetsManager, PurchaseManager& purchaseManager,
                                               IBankMediator& bankMediator)
    : _settings(assetsManager.RequireModuleSettings<BankSettings>()), _purchaseManager(purchaseManager) {
    // Not every button asks before it buys; asking now tells a player who is offline why nothing happened.
    purchaseManager.OnPurchasingUnavailable.Add(this, [&bankMediator] { bankMediator.CanStartInAppPurchase(true); });
}

void BramblePurchaseManager::Initialize() {
    std::vector<ProductDefinition> catalogue;
    for (const ProductSettings& product : _settings.PurchaseSettings->Products) {
        // No price is passed on; HardCurrencyController, for one, asks the purchase manager for it
        // by product ID.
        catalogue.push_back({.id = product.ProductID, .type = product.Type});
    }
    _purchaseManager.Initialize(std::move(catalogue));
}

DESCRIBE(BramblePurchaseManager) {}

}  // namespace Fernhollow
