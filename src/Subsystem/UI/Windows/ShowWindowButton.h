#pragma once

#include "Architecture/Patterns/IModel.h"
#include "Architecture/Patterns/MultiEnum.h"
#include "Engine/Scene/Component.h"
#include "Subsystem/UI/HUD/IHUDContent.h"

namespace Fernhollow::Engine {
class Button;
}

namespace Fernhollow {

class UIManager;

/// Opens a window with an authored model, which may be none.
class ShowWindowButton final : public Component, public IHUDContent {
public:
    void Construct(UIManager& uiManager);
    void Init() override {}

    MultiEnum showWindow;
    Ref<IModel> windowOpenModel;
    Weak<Button> button;

private:
    void WhenStarted() override;

    Weak<UIManager> _uiManager;
};

}  // namespace Fernhollow
