/*
 * Clones an offer from a template, fills it from a bank item, and passes clicks on its price
 * button on to that item. The factory clones and fills in one step, so its caller gets an offer
 * that already knows its product. The price is set separately, because the store may deliver it
 * later.
 */
#include "Game/Shop/Crystals/HardCurrencyItem.h"

#include <fmt/format.h>

#include "Core/Bank/Catalogue/BankItem.h"
#include "Engine/Injection/DiContainer.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Text/Label.h"
#include "General/ResourcesUI/Prices/PriceButton.h"

namespace Fernhollow {

HardCurrencyItem::Factory::Factory(DiContainer& container) : _container(container) {}

HardCurrencyItem& HardCurrencyItem::Factory::Create(const HardCurrencyItem& original, BankItem& item,
                                                    SceneObject& parent) {
    HardCurrencyItem& offer = Instantiate(original, &parent, _container);
    offer.Init(item);
    return offer;
}

// Create calls this once for each clone; a second call would add the click listener again.
void HardCurrencyItem::Init(BankItem& item) {
    _bankItem = item;
    _nameText->SetText(item.nameTerm);
    _icon->SetSprite(item.itemSprite);
    // Shows the first reward only, so the exchange must have at least one: an amount of 500 reads
    // "x500".
    _amountText->SetText(fmt::format("x{0}", item.GetExchange().rewards.at(0)->amount));
    Sprite* badge = _badgesByType.ValueOr(item.ItemBadge);
    _badge->SetSprite(badge);
    // An item whose badge type has no picture gets its badge object switched off, not an empty
    // image.
    _badge->GetObject().SetActive(badge != nullptr);
    _priceButton->Button().OnClick.Add(this, &HardCurrencyItem::HandleBuyClick);
}

void HardCurrencyItem::UpdatePrice(const std::string& price) {
    _priceButton->Set(price);
}

const std::string& HardCurrencyItem::ProductID() const {
    return _bankItem->ItemPrice.ProductId;
}

void HardCurrencyItem::HandleBuyClick() {
    // The flight origin goes along with the purchase request.
    _bankItem->InvokeBuy(_flightOrigin);
}

DESCRIBE(HardCurrencyItem) {
    using Item = HardCurrencyItem;
    type.Field("_nameText", &Item::_nameText)
        .Field("_icon", &Item::_icon)
        .Field("_amountText", &Item::_amountText)
        .Field("_badge", &Item::_badge)
        .Field("_priceButton", &Item::_priceButton)
        .Field("_flightOrigin", &Item::_flightOrigin)
        .Field("_badgesByType", &Item::_badgesByType);
}

}  // namespace Fernhollow
