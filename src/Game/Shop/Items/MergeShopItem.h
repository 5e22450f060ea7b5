/*
 * Declares a shop card and the factory that makes it. The card buys nothing itself: it passes its
 * current slot to callbacks given at creation, and whoever made it decides what happens.
 */
#pragma once

#include <functional>

#include "Engine/Scene/Component.h"

namespace Fernhollow {

namespace Engine {
class Button;
class DiContainer;
class Image;
class Label;
}  // namespace Engine

class MergeItemsShopSlot;
class PriceButton;

/// The card of one slot of the items shop.
class MergeShopItem final : public Component {
public:
    /// Also given where the item would fly from.
    using BuyCallback = std::function<void(MergeItemsShopSlot&, SceneObject*)>;
    using InfoCallback = std::function<void(MergeItemsShopSlot&)>;

    class Factory final : public virtual Object {
    public:
        explicit Factory(DiContainer& container);

        MergeShopItem& Create(const MergeShopItem& original, MergeItemsShopSlot& slot, BuyCallback onBuyClick,
                              InfoCallback onInfoClick, SceneObject& parent);

    private:
        // Held weakly, so the factory does not keep the container alive.
        Weak<DiContainer> _container;
    };

    // Must also be called when the same slot changes, as the card does not watch it.
    void UpdateSlot(MergeItemsShopSlot& slot);

    // Set by Create before it returns; the click handlers dereference it without a check.
    Ref<MergeItemsShopSlot> Slot;

private:
    friend Description<MergeShopItem>;

    void WhenWoken() override;
    void HandleOnBuyClick() { _onBuyClick(*Slot, _flightOrigin); }
    void HandleOnInfoClick() { _onInfoClick(*Slot); }

    Weak<Image> _icon;
    Weak<Label> _amountText;
    Weak<PriceButton> _priceButton;
    Weak<SceneObject> _flightOrigin;
    Weak<Button> _infoButton;

    // Both are set by Create and not described, as they belong to one instance and not to the
    // template.
    BuyCallback _onBuyClick;
    InfoCallback _onInfoClick;
};

}  // namespace Fernhollow
