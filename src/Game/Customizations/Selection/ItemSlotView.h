/*
 * Declares the list cell that draws a `SlotModel` and raises a click on the model first, then on
 * itself.
 */
#pragma once

#include "Engine/Render/Graphics/Image.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/Customizations/Selection/SlotModel.h"

namespace Fernhollow {

/// Shows one cell of the item list.
class ItemSlotView final : public IPoolableView {
public:
    void Init(IPoolableModel& model) override;
    // Redraws from the same model, for instance after the selection has moved to another cell.
    void UpdateContent();

    Event<ItemSlotView&> OnClicked;

private:
    friend Description<ItemSlotView>;

    // Hooked up on waking and not in `Init`, which runs on each reuse and would add the handler
    // again.
    void WhenWoken() override { _button->OnClick.Add(this, &ItemSlotView::HandleClick); }
    void HandleClick();

    Weak<Image> _icon;
    Weak<Image> _border;
    Weak<SceneObject> _selectedBack;
    Weak<SceneObject> _unequipIcon;
    Weak<SceneObject> _equipMark;
    Weak<Button> _button;
    Ref<SlotModel> _model;
};

}  // namespace Fernhollow
