#pragma once

#include "Architecture/Patterns/MultiEnum.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow::Engine {
class Button;
}

namespace Fernhollow {

class InventoryManager;
class UIManager;

/// The bag's button. Items that are dropped on it are stored.
class InventoryOpenButton final : public Component {
public:
    void Construct(UIManager& uiManager, InventoryManager& inventoryManager);

    MultiEnum showWindow;
    Weak<Button> button;
    bool fromMerge = false;

private:
    void WhenWoken() override;
    void HandleClick();

    Weak<UIManager> _uiManager;
};

}  // namespace Fernhollow
