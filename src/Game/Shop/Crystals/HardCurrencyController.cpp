/*
 * Creates an offer for each item of one bank group when the component wakes, then fills in the
 * prices by product ID. Construct must have run by then, since waking uses the factory and the
 * settings. Prices are set at once, and a second time if the purchase manager becomes initialized
 * only later.
 */
#include "Game/Shop/Crystals/HardCurrencyController.h"

#include "Core/Bank/Catalogue/BankSettings.h"
#include "Core/Bank/Store/PurchaseManager.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

void HardCurrencyController::Construct(PurchaseManager& purchaseManager, HardCurrencyItem::Factory& factory,
                                       AssetsManager& assetsManager) {
    _purchaseManager = purchaseManager;
    _factory = factory;
    _settings = assetsManager.GetModuleSettings<BankSettings>();
}

void HardCurrencyController::WhenWoken() {
    for (const auto& item : _settings->BankGroupsByName.At("GroupHard")->items) {
        _items.emplace_back(_factory->Create(*_itemTemplate, *item, *_grid));
    }
    UpdatePrices();
    // Listens only if the store is not ready yet; an offer whose price came back empty gets
    // another try then.
    if (!_purchaseManager->IsInitialized()) {
        _purchaseManager->OnInitializedSuccess.Add(this, &HardCurrencyController::UpdatePrices);
    }
}

void HardCurrencyController::UpdatePrices() {
    // Removes itself, so the success event updates the prices once. On the direct call from
    // WhenWoken, nothing has been added yet.
    _purchaseManager->OnInitializedSuccess.Remove(this, &HardCurrencyController::UpdatePrices);
    for (const auto& item : _items) item->UpdatePrice(_purchaseManager->PriceOrEmpty(item->ProductID()));
}

DESCRIBE(HardCurrencyController) {
    type.Field("_itemTemplate", &HardCurrencyController::_itemTemplate).Field("_grid", &HardCurrencyController::_grid);
}

}  // namespace Fernhollow
