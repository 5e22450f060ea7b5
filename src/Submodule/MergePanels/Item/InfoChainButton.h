#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Subsystem/MVVM/IExternalMVVMWidget.h"

namespace Fernhollow::Engine {
class Button;
}

namespace Fernhollow {

class EntityModel;
class UIManager;

/// Opens the chain of an item model, or of the item that a price or a reward names. It hides for anything else.
class InfoChainButton final : public Component, public IExternalMVVMWidget {
public:
    void Construct(UIManager& uiManager);

    void SetModel(const Value& value) override;

    Weak<Button> button;

private:
    void WhenWoken() override;
    void HandleClick();

    Weak<UIManager> _uiManager;
    Ref<EntityModel> _model;
};

}  // namespace Fernhollow
