#pragma once

#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Object/Event.h"
#include "Game/Shop/Items/MergeShopItem.h"

namespace Fernhollow {

class FXCollectBonusManager;
class FXMediator;
class MergeItemsShopManager;
class UIManager;
class UIWindow;

/// The market's board items, with the countdown to the next ones and a button that fetches them now.
class MergeItemShopController final : public Component {
public:
    void Construct(MergeItemsShopManager& shop, MergeShopItem::Factory& factory,
                   FXCollectBonusManager& fxCollectBonusManager, FXMediator& fxMediator, UIManager& uiManager);

    Event<> OnNotEnoughtCurrency;

private:
    friend Description<MergeItemShopController>;

    void WhenEnabled() override;
    void WhenDisabled() override;

    void UpdateItems();
    void UpdateTimer();
    void UpdateRefreshPrice();
    Routine UpdateTimerRoutine();
    MergeShopItem& CreateView(MergeItemsShopSlot& slot);

    void HandleRefreshClick();
    void HandleSlotBuyClick(MergeItemsShopSlot& slot, SceneObject* origin);
    void HandleSlotInfoClick(MergeItemsShopSlot& slot);
    void HandleInfoClose(UIWindow& window);

    Ref<MergeShopItem> _itemTemplate;
    Weak<SceneObject> _grid;
    Weak<Label> _timerText;
    Weak<PriceButton> _refreshButton;
    /// Dims the market while an item's chain is shown over it.
    Weak<SceneObject> _darkBackdrop;
    /// Optional; shown while the shop is locked.
    Weak<SceneObject> _lockedNotice;

    Weak<MergeItemsShopManager> _shop;
    Weak<MergeShopItem::Factory> _factory;
    Weak<FXCollectBonusManager> _fxCollectBonusManager;
    Weak<FXMediator> _fxMediator;
    Weak<UIManager> _uiManager;
    std::vector<Weak<MergeShopItem>> _items;
};

}  // namespace Fernhollow
