/*
 * Pairs a pet's gallery model with the view that draws it, so that clicks go to the model and the
 * view can be reused.
 */
#pragma once

#include "Core/Customizations/Catalogue/PetCustomizationData.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/Customizations/Gallery/PrestigeCounterView.h"
#include "Game/Customizations/IPoolableView.h"

namespace Fernhollow {

struct PetCollectedModel final : IPoolableModel {
    PetCollectedModel(PetCustomizationData& data, int prestige) : Data(data), Prestige(prestige) {}

    const Ref<PetCustomizationData> Data;
    // Fixed for the model's life; a new value needs a new model.
    const int Prestige;
    Event<PetCustomizationData&> Clicked;
};

/// A collected pet in the gallery: its picture and its stars.
class PetCollectedView final : public IPoolableView {
public:
    void Init(IPoolableModel& model) override;
    // Valid only after a successful `Init`, since there is no model before it.
    const std::string& PetID() const { return _model->Data->PetID(); }

    // Raised at the end of `Init`, when `PetID` already gives the new pet.
    Event<> OnInited;

private:
    friend Description<PetCollectedView>;

    void WhenWoken() override;

    Weak<Image> _image;
    Weak<Button> _button;
    Weak<PrestigeCounterView> _prestigeCounterView;
    Ref<PetCollectedModel> _model;
};

}  // namespace Fernhollow
