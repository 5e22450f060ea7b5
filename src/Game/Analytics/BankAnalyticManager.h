#pragma once

#include "Subsystem/Analytics/FeatureAnalyticManager.h"

namespace Fernhollow {

class BankItem;
class BankManager;
class PurchaseManager;
class Quest;

/// Reports what players buy in the bank, for money or for game currency.
class BankAnalyticManager final : public FeatureAnalyticManager {
public:
    BankAnalyticManager(BankManager& bankManager, PurchaseManager& purchaseManager);

private:
    void HandleBuyItem(BankItem& item, Quest& exchange);
    void SendShopMainBuy(const std::string& itemID, int todayCount, const Quest& exchange);

    PurchaseManager& _purchaseManager;
};

}  // namespace Fernhollow
