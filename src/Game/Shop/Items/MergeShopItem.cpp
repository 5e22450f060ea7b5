/*
 * Creates the cards of the shop and keeps each in step with its slot. The factory instantiates a
 * template, hands it the callbacks and shows the first slot; later refills reuse the card through
 * UpdateSlot. Clicks go out through the callbacks together with the slot shown at that time.
 */
#include "Game/Shop/Items/MergeShopItem.h"

#include <fmt/format.h>

#include "Engine/Injection/DiContainer.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/Shop/Items/MergeItemsShopSlot.h"
#include "General/Entities/EntityModel.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "General/ResourcesUI/Prices/PriceButton.h"

namespace Fernhollow {

MergeShopItem::Factory::Factory(DiContainer& container) : _container(container) {}

MergeShopItem& MergeShopItem::Factory::Create(const MergeShopItem& original, MergeItemsShopSlot& slot,
                                              BuyCallback onBuyClick, InfoCallback onInfoClick, SceneObject& parent) {
    MergeShopItem& view = Instantiate(original, &parent, _container);
    view._onBuyClick = std::move(onBuyClick);
    view._onInfoClick = std::move(onInfoClick);
    view.UpdateSlot(slot);
    return view;
}

void MergeShopItem::UpdateSlot(MergeItemsShopSlot& slot) {
    // The click handlers read this member, so a reused card buys the slot it shows now and not the
    // one it was created for.
    Slot = slot;
    _icon->SetSprite(slot.Item->icon);
    _amountText->SetText(fmt::format("{0} Left", slot.Left));
    _priceButton->Set(*slot.Price);
    // A sold out card stays in place, reads "0 Left" and cannot be bought.
    if (slot.Left <= 0) _priceButton->DisableButton();
}

// Subscribed once per card and not in UpdateSlot, which runs at each redraw and would add the
// handlers again.
void MergeShopItem::WhenWoken() {
    _priceButton->Button().OnClick.Add(this, &MergeShopItem::HandleOnBuyClick);
    _infoButton->OnClick.Add(this, &MergeShopItem::HandleOnInfoClick);
}

DESCRIBE(MergeShopItem) {
    type.Field("_icon", &MergeShopItem::_icon)
        .Field("_amountText", &MergeShopItem::_amountText)
        .Field("_priceButton", &MergeShopItem::_priceButton)
        .Field("_flightOrigin", &MergeShopItem::_flightOrigin)
        .Field("_infoButton", &MergeShopItem::_infoButton);
}

}  // namespace Fernhollow
