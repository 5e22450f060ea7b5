#pragma once

#include "Architecture/Patterns/BaseModel.h"
#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow::Engine {
class Toggle;
}

namespace Fernhollow {

class InventoryManager;
class InventoryModel;
class MechanicsStatusesManager;
class PriceButton;

/// The open bag: its slots, the offer of one more, and the tools on a second tab. Its bound views always show the
/// `InventoryModel`.
class InventoryWindow final : public UIWindow {
public:
    struct WindowParams final : BaseModel {
        explicit WindowParams(bool openFromMerge) : OpenFromMerge(openFromMerge) {}

        /// Away from the board nothing can be taken out, so only the tools are shown.
        bool OpenFromMerge;
    };

    void Construct(InventoryModel& model, InventoryManager& inventoryManager,
                   MechanicsStatusesManager& mechanicsStatusesManager);

    void SetModel(IModel* model) override;

private:
    friend Description<InventoryWindow>;

    void WhenStarted() override;
    void UpdateBuySlot();

    Weak<InventoryModel> _model;
    Weak<InventoryManager> _inventoryManager;
    Weak<MechanicsStatusesManager> _mechanicsStatusesManager;

    Weak<SceneObject> _buySlotObject;
    Weak<PriceButton> _buyButton;
    Weak<SceneObject> _tabs;
    Weak<SceneObject> _buttonMerge;
    Weak<SceneObject> _buttonMap;
    Weak<Toggle> _items;
    Weak<Toggle> _tools;
};

}  // namespace Fernhollow
