/*
 * Shows the icon and amount of one resource type, or a locked picture while that type is
 * undiscovered. The state is read each time the slot is enabled, not followed in between, so an
 * amount that changes while the slot is visible appears after the next enabling. The info button
 * searches the entity models for one that collects into this type and opens its chain window.
 */
#include "Submodule/MergeInventory/Views/ToolSlot.h"

#include "Core/Merge/Items/MergeItemCollectableBehaviour.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"
#include "General/Entities/EntityModel.h"
#include "General/GameResources/GameResourceDiscoveryManager.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/GameResources/Logic/GameResourceLogic.h"
#include "Submodule/MergeView/MergeWindowType.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

void ToolSlot::Construct(GameResourcesManager& resourcesManager, GameResourceDiscoveryManager& discoveryManager,
                         UIManager& uiManager) {
    _resourcesManager = resourcesManager;
    _discoveryManager = discoveryManager;
    _uiManager = uiManager;
}

void ToolSlot::WhenWoken() {
    _infoBtn->OnClick.Add(this, &ToolSlot::HandleInfoClick);
}

void ToolSlot::WhenEnabled() {
    const bool discovered = _discoveryManager->GetStatus(_type);
    _icon->GetObject().SetActive(discovered);
    _count->GetObject().SetActive(discovered);
    _infoBtn->GetObject().SetActive(discovered);
    _lockedGO->SetActive(!discovered);

    // An undiscovered type is not looked up. A discovered one without a resource keeps the icon
    // and text it already had.
    const GameResourceLogic* resource = discovered ? _resourcesManager->GetResource(_type) : nullptr;
    if (!resource) return;
    _icon->SetSprite(resource->icon);
    _count->SetText(std::to_string(resource->Amount()));
}

void ToolSlot::HandleInfoClick() {
    // The first model whose collectable settings carry this type wins; without a match the click
    // does nothing.
    for (EntityModel* model : EntityModel::Objects()) {
        const auto* collectable = model->GetSettings<MergeItemCollectableSettings>();
        if (collectable && collectable->type == _type)
            return _uiManager->Show(MergeWindowType::MERGE_CHAIN_WINDOW, model);
    }
}

DESCRIBE(ToolSlot) {
    type.Field("_type", &ToolSlot::_type)
        .Field("_icon", &ToolSlot::_icon)
        .Field("_count", &ToolSlot::_count)
        .Field("_infoBtn", &ToolSlot::_infoBtn)
        .Field("_lockedGO", &ToolSlot::_lockedGO);
}

}  // namespace Fernhollow
