#pragma once

#include <string>
#include <vector>

#include "Architecture/Patterns/BaseModel.h"
#include "Architecture/Patterns/MultiEnum.h"
#include "General/Quests/Quest.h"
#include "Subsystem/Localize/Term.h"

namespace Fernhollow {

namespace Engine {
class SceneObject;
class Sprite;
}  // namespace Engine

struct BankItemPrice {
    /// The store product that pays for the item; empty when game currency does.
    std::string ProductId;
    /// These two are only for show.
    bool OneTimeBuy = false;
    std::string Bonus;
    /// The price and the goods of the first, second... purchase since the refill. The last one repeats.
    std::vector<Ref<Quest>> Exchanges;
};

/// One thing that the bank sells, with its stock.
class BankItem : public BaseModel {
public:
    /// The exchange of the next purchase.
    Quest& GetExchange() const;
    Quest* GetCurrentExchange() const { return &GetExchange(); }

    bool IsLimited() const { return maxBuyCount > 0; }
    /// True when it is sold for game currency.
    bool HavePlacement() const { return ItemPrice.ProductId.empty(); }
    /// Despite its name, true while the item can still be bought.
    bool IsOutOfStock() const { return !IsLimited() || step > 0; }

    /// Keeps the step within what the item allows.
    void SetStep(int value);

    /// Asks the bank to sell it. The goods fly from the origin.
    void InvokeBuy(SceneObject* origin) { OnBuyEvent(*this, origin); }
    void InvokePostBuy() { OnPostBuyEvent(*this); }

    /// Its key in the save, unique within the group.
    std::string itemId;
    /// Not a `Term`, because the crystal offers show it as it stands.
    std::string nameTerm;
    Term descriptionTerm;
    Ref<Sprite> itemSprite;
    BankItemPrice ItemPrice;
    /// Purchases for each refill; 0 for unlimited.
    int maxBuyCount = 0;
    MultiEnum ItemBadge;
    /// For a limited item the purchases left, otherwise those made since the refill.
    int step = 0;

    Event<BankItem&, SceneObject*> OnBuyEvent;
    Event<BankItem&> OnPostBuyEvent;
};

}  // namespace Fernhollow
