/*
 * Shows one pet in a reusable gallery cell and passes its clicks to the model.
 */
#include "Game/Customizations/Gallery/PetCollectedView.h"

#include "Architecture/Logger/Log.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Customizations/IPoolableView.h"

namespace Fernhollow {

void PetCollectedView::Init(IPoolableModel& model) {
    auto* pet = model.As<PetCollectedModel>();
    // With a model of the wrong type the view keeps what it showed before, and `OnInited` is not
    // raised.
    if (!pet) return Log::Error("model is not PetCollectedModel: {0}", model.GetType().Name());
    _model = pet;
    _image->SetSprite(pet->Data->Avatar());
    _prestigeCounterView->SetPrestige(pet->Prestige);
    OnInited();
}

void PetCollectedView::WhenWoken() {
    // Reads `_model` at the time of the click, so one subscription serves each pet the view is
    // reused for.
    _button->OnClick.Add(this, [this] { _model->Clicked(*_model->Data); });
}

DESCRIBE(PetCollectedView) {
    type.Field("_image", &PetCollectedView::_image)
        .Field("_button", &PetCollectedView::_button)
        .Field("_prestigeCounterView", &PetCollectedView::_prestigeCounterView);
}

}  // namespace Fernhollow
