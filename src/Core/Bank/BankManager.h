#pragma once

#include <string>

#include "Architecture/Loader/ILoader.h"
#include "Engine/Object/Event.h"
#include "Engine/Object/IDisposable.h"
#include "Subsystem/Save/ISaveEntity.h"

namespace Fernhollow {

namespace Engine {
class SceneObject;
}  // namespace Engine

class AssetsManager;
class BankGroup;
class BankItem;
class BankSave;
class BankSettings;
class ExchangeManager;
class PurchaseManager;
class Quest;
class SaveManager;
class UIManager;

/// Sells the bank's catalogue for game currency or through the store, refills it, and saves its stock.
class BankManager final : public IDisposable, public ISaveEntity, public ILoader {
public:
    BankManager(SaveManager& saveManager, UIManager& uiManager, ExchangeManager& exchangeManager,
                PurchaseManager& purchaseManager, AssetsManager& assetsManager);

    /// Shows the page where currency is sold.
    void ShowSupplyShop();

    void Load() override;
    void Save() override;
    void Dispose() override;

    /// Both are raised for each item bought, with the exchange that was used.
    Event<BankItem&, Quest&> OnBuyItem;
    /// The goods fly from the object, which is null when nothing on screen asked for them.
    Event<Quest&, SceneObject*> OnPurchaseCompleted;

private:
    void OnItemBuy(BankItem& item, SceneObject* origin);
    void OnGroupBuy(BankGroup& group, SceneObject* origin);
    void OnGroupRefreshed(BankGroup& group);
    void OnGroupTimerElapsed(BankGroup& group);

    /// These two give what the store has been paid for; false when it cannot be given.
    bool GrantPaidItem(BankItem& item, Quest& exchange, SceneObject* origin);
    bool GrantProduct(const std::string& productId);
    /// Applies the exchange, or else sends the player to the supply shop.
    bool TryPay(const Quest& exchange, const std::string& reason);
    void CompletePurchase(BankItem& item, Quest& exchange, SceneObject* origin);
    void ReshowSupplyShop();

    void SaveBankData(BankSave& record) const;
    void LoadBankData(const BankSave& record) const;

    SaveManager& _saveManager;
    UIManager& _uiManager;
    ExchangeManager& _exchangeManager;
    PurchaseManager& _purchaseManager;
    BankSettings& _settings;
    Ref<BankSave> bankSave;
};

}  // namespace Fernhollow
