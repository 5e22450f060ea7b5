/*
 * Keeps one slot of a quest card in step with a required item. `Reinitialize` binds the slot to an
 * element and a unit number, listens to the element and the shop, then runs both handlers once to
 * set the first look. Later events run the same handlers, which read the stored element and index.
 * `Construct` must come first, as `Reinitialize` uses the shop manager unchecked.
 */
#include "Game/Quests/Card/QuestRequireElement.h"

#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/Quests/Card/SpriteSwitcher.h"
#include "Game/Shop/Items/MergeItemsShopManager.h"
#include "Submodule/MergeView/MergeWindowType.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

void QuestRequireElement::Construct(UIManager& uiManager, MergeItemsShopManager& itemsShopManager) {
    _uiManager = uiManager;
    _itemsShopManager = itemsShopManager;
}

void QuestRequireElement::Reinitialize(MergeItemQuestElement& element, int index) {
    // This must run before `_requireElement` is replaced, or the old element would keep its
    // listener and go on updating this slot.
    Cleanup();
    _requireElement = element;
    _index = index;
    _entityIcon->SetSprite(element.entityModel->icon);
    element.OnChanged.Add(this, &QuestRequireElement::HandleRequirementUpdate);
    _itemsShopManager->OnShopUpdate.Add(this, &QuestRequireElement::HandleShopUpdate);
    HandleRequirementUpdate();
    HandleShopUpdate();
}

void QuestRequireElement::Cleanup() {
    if (_requireElement) _requireElement->OnChanged.Remove(this, &QuestRequireElement::HandleRequirementUpdate);
    if (_itemsShopManager) _itemsShopManager->OnShopUpdate.Remove(this, &QuestRequireElement::HandleShopUpdate);
}

void QuestRequireElement::SwitchTo(int index) {
    _spriteSwitcher->SwitchTo(index);
    if (ReadySign) ReadySign->SetActive(index == 1);
}

void QuestRequireElement::WhenWoken() {
    // These listeners are not part of `Cleanup`: they outlast a change of element, and a click
    // uses the element held at that time.
    for (const auto& button : _infoButtons) button->OnClick.Add(this, &QuestRequireElement::HandleInfoButtonClick);
}

void QuestRequireElement::HandleRequirementUpdate() {
    // With 2 units available, indexes 0 and 1 give look 1, and index 2 gives look 0.
    SwitchTo(_index < _requireElement->AvailableAmount() ? 1 : 0);
}

void QuestRequireElement::HandleShopUpdate() {
    ShopSign->SetActive(_itemsShopManager->HasItem(_requireElement->entityModel->ID));
}

void QuestRequireElement::HandleInfoButtonClick() {
    _uiManager->Show(MergeWindowType::MERGE_CHAIN_WINDOW, _requireElement->entityModel);
}

DESCRIBE(QuestRequireElement) {
    type.Field("_infoButtons", &QuestRequireElement::_infoButtons)
        .Field("_entityIcon", &QuestRequireElement::_entityIcon)
        .Field("_spriteSwitcher", &QuestRequireElement::_spriteSwitcher)
        .Field("ReadySign", &QuestRequireElement::ReadySign)
        .Field("ShopSign", &QuestRequireElement::ShopSign);
}

}  // namespace Fernhollow
