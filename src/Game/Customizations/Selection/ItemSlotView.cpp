/*
 * Draws one item cell from its model and reports clicks on it. `Init` keeps the model and
 * `UpdateContent` copies its state to the images and marks. Nothing here watches the model, so
 * whoever changes it has to call `UpdateContent` again.
 */
#include "Game/Customizations/Selection/ItemSlotView.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

namespace {

void ShowOrHide(Image& image, Sprite* sprite) {
    image.SetSprite(sprite);
    // Without a sprite the whole object is switched off, as happens to the border of an item below
    // the lowest threshold.
    image.GetObject().SetActive(sprite != nullptr);
}

}  // namespace

void ItemSlotView::Init(IPoolableModel& model) {
    _model = model.As<SlotModel>();
    UpdateContent();
}

void ItemSlotView::UpdateContent() {
    ShowOrHide(*_icon, _model->Icon());
    ShowOrHide(*_border, _model->Border);
    _selectedBack->SetActive(_model->Selected);
    _equipMark->SetActive(_model->Equipped());
    // The cell without an item has no icon, so this one shows in its place.
    _unequipIcon->SetActive(_model->UnequipSlot());
}

void ItemSlotView::HandleClick() {
    _model->Clicked(*_model);
    OnClicked(*this);
}

DESCRIBE(ItemSlotView) {
    type.Field("_icon", &ItemSlotView::_icon)
        .Field("_border", &ItemSlotView::_border)
        .Field("_selectedBack", &ItemSlotView::_selectedBack)
        .Field("_unequipIcon", &ItemSlotView::_unequipIcon)
        .Field("_equipMark", &ItemSlotView::_equipMark)
        .Field("_button", &ItemSlotView::_button);
}

}  // namespace Fernhollow
