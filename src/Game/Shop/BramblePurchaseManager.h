#pragma once

#include "Engine/Object/Object.h"

namespace Fernhollow {

class AssetsManager;
class BankSettings;
class IBankMediator;
class PurchaseManager;

/// Connects the game to the store with the bank's products.
class BramblePurchaseManager final : public virtual Object {
public:
    BramblePurchaseManager(AssetsManager& assetsManager, PurchaseManager& purchaseManager, IBankMediator& bankMediator);

    /// Call it once loading is complete: the store may at once deliver a purchase from the last run.
    void Initialize();

private:
    const BankSettings& _settings;
    PurchaseManager& _purchaseManager;
};

}  // namespace Fernhollow
