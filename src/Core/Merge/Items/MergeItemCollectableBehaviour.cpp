/*
 * Pays out a resource when the item is tapped. The settings object makes the behaviour and hands
 * itself over; the click then passes its type and amount, with the item's own entity, to the items
 * manager.
 */
#include "Core/Merge/Items/MergeItemCollectableBehaviour.h"

#include "Core/Merge/Items/ItemsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/Audio/SoundCoreManager.h"

namespace Fernhollow {

Ref<EntityBehaviour> MergeItemCollectableSettings::CreateBehaviour() {
    return New<MergeItemCollectableBehaviour>(*this);
}

void MergeItemCollectableBehaviour::Construct(SoundCoreManager* soundManager) {
    _soundManager = soundManager;
}

void MergeItemCollectableBehaviour::ExecuteClick() {
    _itemsManager->ConsumeItem(settings->type, settings->amount, *entity);
    // Without a sound manager the tap still consumes the item.
    if (_soundManager) _soundManager->TryPlayOne(settings->collectSound);
}

DESCRIBE(MergeItemCollectableSettings) {
    using Self = MergeItemCollectableSettings;
    type.Field("type", &Self::type).Field("amount", &Self::amount).Field("collectSound", &Self::collectSound);
}

DESCRIBE(MergeItemCollectableBehaviour) {}

}  // namespace Fernhollow
