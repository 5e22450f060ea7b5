#pragma once

#include "Engine/Widgets/Controls/Button.h"
#include "Subsystem/MVVM/Bindings/MethodBinding.h"
#include "Subsystem/MVVM/IViewModel.h"

namespace Fernhollow {

/// Calls a method of the model when a button is clicked. It neither shows nor hides anything.
class ViewModelAction final : public Component, public virtual IViewModel {
public:
    MethodBinding binding;
    /// The button on the same object when left out.
    Weak<Button> button;

    IModel* Model() const override { return nullptr; }
    Value GetValue() const override { return {}; }

    void Init() override { Listen(); }
    void SetModel(IModel* model) override;
    void UpdatedModel() override {}
    void Dispose() override;

private:
    void Listen();
    void HandleClick();
};

}  // namespace Fernhollow
