#pragma once

#include <vector>

#include "Game/Shop/Crystals/HardCurrencyItem.h"

namespace Fernhollow {

class AssetsManager;
class BankSettings;
class PurchaseManager;

/// The market's crystals: an offer for each item of the bank group "GroupHard".
class HardCurrencyController final : public Component {
public:
    void Construct(PurchaseManager& purchaseManager, HardCurrencyItem::Factory& factory, AssetsManager& assetsManager);

private:
    friend Description<HardCurrencyController>;

    void WhenWoken() override;
    void UpdatePrices();

    Ref<HardCurrencyItem> _itemTemplate;
    Weak<SceneObject> _grid;

    Weak<PurchaseManager> _purchaseManager;
    Weak<HardCurrencyItem::Factory> _factory;
    Weak<BankSettings> _settings;
    std::vector<Weak<HardCurrencyItem>> _items;
};

}  // namespace Fernhollow
