/*
 * Declares one crystal offer and the factory that makes it. The factory clones a template and
 * calls Init, which stores the bank item that the product ID and the purchase are taken from.
 * UpdatePrice can be called again whenever the price changes.
 */
#pragma once

#include <optional>
#include <string>

#include "Architecture/Patterns/MultiEnum.h"
#include "Engine/Object/OrderedMap.h"
#include "Engine/Scene/Component.h"

namespace Fernhollow {

namespace Engine {
class DiContainer;
class Image;
class Label;
class Sprite;
}  // namespace Engine

class BankItem;
class PriceButton;

/// One pack of crystals in the market.
class HardCurrencyItem final : public Component {
public:
    class Factory final : public virtual Object {
    public:
        explicit Factory(DiContainer& container);

        HardCurrencyItem& Create(const HardCurrencyItem& original, BankItem& item, SceneObject& parent);

    private:
        Weak<DiContainer> _container;
    };

    void Init(BankItem& item);
    /// Without a price it cannot be bought.
    void UpdatePrice(const std::string& price);
    // Call it only after Init, because it reads the stored bank item.
    const std::string& ProductID() const;

private:
    friend Description<HardCurrencyItem>;

    void HandleBuyClick();

    Weak<Label> _nameText;
    Weak<Image> _icon;
    Weak<Label> _amountText;
    Weak<Image> _badge;
    Weak<PriceButton> _priceButton;
    Weak<SceneObject> _flightOrigin;
    // Pictures by the bank item's badge type; a type without an entry shows no badge.
    OrderedMap<MultiEnum, Ref<Sprite>> _badgesByType;

    Ref<BankItem> _bankItem;
};

}  // namespace Fernhollow
