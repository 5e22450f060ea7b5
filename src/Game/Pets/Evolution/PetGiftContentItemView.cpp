/*
 * Fills one entry of the gift bubble with an icon and an amount.
 */
#include "Game/Pets/Evolution/PetGiftContentItemView.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Text/Label.h"

namespace Fernhollow {

void PetGiftContentItemView::Init(const InitParams& initParams) {
    _itemIcon->SetSprite(initParams.IconSprite);
    SetAmountText(initParams.Amount);
}

void PetGiftContentItemView::SetAmountText(int amount) {
    // An amount of 5 reads "x5", and a single item still gets its "x1".
    _itemsCountText->SetText(fmt::format("x{0}", amount));
}

DESCRIBE(PetGiftContentItemView) {
    type.Field("_itemIcon", &PetGiftContentItemView::_itemIcon)
        .Field("_itemsCountText", &PetGiftContentItemView::_itemsCountText);
}

}  // namespace Fernhollow
