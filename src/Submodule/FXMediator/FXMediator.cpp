/*
 * Shows the resource a board item turns into as a flight from that item's view. The constructor
 * subscribes to the event raised before consumption, FlyResource wraps the resource in a quest for
 * FXCollectBonusManager, and Dispose takes the subscription back. The buttons are weak references,
 * so a destroyed one reads as null.
 */
#include "Submodule/FXMediator/FXMediator.h"

#include "Core/Merge/Items/ItemsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "General/Entities/EntityInstance.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "General/Quests/Quest.h"
#include "Submodule/FXCollectBonus/FXCollectBonusManager.h"
#include "Subsystem/Game/IGameStateController.h"

namespace Fernhollow {

FXMediator::FXMediator(ItemsManager& itemsManager, FXCollectBonusManager& fxCollectBonusManager,
                       IGameStateController& gameStateController)
    : _itemsManager(itemsManager),
      _fxCollectBonusManager(fxCollectBonusManager),
      _gameStateController(gameStateController) {
    _itemsManager.OnPreConsumeItem.Add(this, &FXMediator::FlyResource);
}

void FXMediator::SetDependency(SceneObject* inventoryButton, SceneObject* mergeButton, SceneObject* inboxButton) {
    _toolEndTransform = inventoryButton;
    _mergeItemEndTransformMap = mergeButton;
    _mergeItemEndTransformMerge = inboxButton;
}

SceneObject* FXMediator::MergeItemEndTransform() const {
    return _gameStateController.CheckGameplayType(GameplayType::MERGE) ? _mergeItemEndTransformMerge
                                                                       : _mergeItemEndTransformMap;
}

void FXMediator::Dispose() {
    _itemsManager.OnPreConsumeItem.Remove(this, &FXMediator::FlyResource);
}

void FXMediator::FlyResource(EntityInstance& item, GameResourceType type, int amount) {
    // Without a view there is no place to fly from, so the effect is skipped.
    if (!item.viewObject) return;
    // Tools are known by the prefix of their name, so renaming such a value changes where it
    // flies. Others pass a null end: Coins, for example, go to the SoftCurrency counter.
    const bool isTool = NameOf(type).starts_with("Instrument_");
    const auto quest = New<Quest>();
    quest->rewards.emplace_back(New<ResourceQuestElement>(type, amount));
    _fxCollectBonusManager.CreateFX(quest, item.viewObject, isTool ? _toolEndTransform.Get() : nullptr);
}

DESCRIBE(FXMediator) {}

}  // namespace Fernhollow
