/*
 * Opens the tool feature on the discovery event itself, and shows the inventory button while the
 * status is opened.
 */
#include "Game/Unlocks/ToolMechanic.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "General/GameResources/GameResourceDiscoveryManager.h"

namespace Fernhollow {

void ToolMechanic::Construct(GameResourceDiscoveryManager& gameResourceDiscoveryManager) {
    _gameResourceDiscoveryManager = gameResourceDiscoveryManager;
}

void ToolMechanic::Subscribe() {
    _gameResourceDiscoveryManager->OnResourceDiscovered.Add(this, &ToolMechanic::HandleResourceDiscovered);
}

void ToolMechanic::Unsubscribe() {
    if (_gameResourceDiscoveryManager) _gameResourceDiscoveryManager->OnResourceDiscovered.RemoveAll(this);
}

void ToolMechanic::UpdateView() {
    _inventoryButton->SetActive(IsOpened());
}

void ToolMechanic::HandleResourceDiscovered(GameResourceType type) {
    // The type's name decides, so a new tool type must carry this prefix to count. Open is called
    // directly because IsReached is false for this rule, and OpenIfReached would do nothing.
    if (Value(type).ToString().starts_with("Instrument_")) Open();
}

DESCRIBE(ToolMechanic) {
    type.Field("_inventoryButton", &ToolMechanic::_inventoryButton);
}

}  // namespace Fernhollow
