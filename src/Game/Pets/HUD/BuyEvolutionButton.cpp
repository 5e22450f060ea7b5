/*
 * Draws a price button from its model, again whenever the model reports a change, and runs the
 * model's action on a tap.
 */
#include "Game/Pets/HUD/BuyEvolutionButton.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/Pets/HUD/BuyEvolutionButtonModel.h"

namespace Fernhollow {

void BuyEvolutionButton::WhenWoken() {
    _button->OnClick.Add(this, &BuyEvolutionButton::HandleClick);
}

void BuyEvolutionButton::SetModel(IBuyEvolutionButtonModel* model) {
    // A replaced model must no longer redraw this button.
    if (_model) _model->OnChange.RemoveAll(this);
    _model = model;
    if (model) model->OnChange.Add(this, &BuyEvolutionButton::Apply);
    Apply();
}

void BuyEvolutionButton::Apply() {
    // Without a model the button is blank and can't be pressed.
    _icon->SetSprite(_model ? _model->Icon() : nullptr);
    _text->SetText(_model ? _model->Text() : "");
    _button->SetInteractable(_model && _model->Active());
}

void BuyEvolutionButton::HandleClick() {
    // This works on a copy, as the action may lead to SetModel and release the model that holds
    // the original; an empty action is skipped.
    if (const auto action = _model ? _model->OnClick() : nullptr) action();
}

DESCRIBE(BuyEvolutionButton) {
    type.Field("_icon", &BuyEvolutionButton::_icon)
        .Field("_text", &BuyEvolutionButton::_text)
        .Field("_button", &BuyEvolutionButton::_button);
}

}  // namespace Fernhollow
