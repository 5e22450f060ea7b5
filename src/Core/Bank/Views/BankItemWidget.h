#pragma once

#include "Engine/Scene/Component.h"
#include "Subsystem/Localize/Term.h"
#include "Subsystem/MVVM/IExternalMVVMWidget.h"

namespace Fernhollow {

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

class BankItem;
class IBankMediator;
class IQuestIconHolder;
class PurchaseManager;
class Quest;

/// Shows a bank item's price, stock and badge, and buys it. A template may leave out any of its parts.
class BankItemWidget final : public Component, public IExternalMVVMWidget {
public:
    void Construct(PurchaseManager& purchaseManager, IBankMediator& bankMediator, IQuestIconHolder& iconHolder);

    void SetModel(const Value& value) override;
    /// The goods fly from the origin.
    void BuyAction(SceneObject* origin);

private:
    friend Description<BankItemWidget>;

    void WhenWoken() override;

    void UpdateState();
    void UpdateActive();
    void UpdateCount();
    void UpdatePrice();
    void UpdateReward();
    void ShowGamePrice();
    void ShowStorePrice();

    Term freePriceTerm;
    Term countLeftTerm;
    Term outOfStockTerm;
    Weak<Image> priceSoftImage;
    Weak<Label> priceSoftText;
    Weak<Label> priceHardText;
    Weak<Label> rewardText;
    Weak<Label> countLeftText;
    /// The first is shown for a resource, the other two for anything else.
    Weak<SceneObject> rewardContainer;
    Weak<SceneObject> countContainer;
    Weak<SceneObject> chainContainer;
    Weak<Button> _buyButton;
    Weak<SceneObject> bestBadge;
    Weak<SceneObject> hitBadge;

    Weak<PurchaseManager> _purchaseManager;
    Weak<IBankMediator> _bankMediator;
    Weak<IQuestIconHolder> _iconHolder;
    Ref<BankItem> _itemModel;
    Ref<Quest> _exchangeModel;
};

}  // namespace Fernhollow
