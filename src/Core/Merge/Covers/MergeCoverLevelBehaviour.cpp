/*
 * Removes a cover once the player has reached the level in its settings. The level is watched from
 * the enabling of the covered item to its disabling, and is also checked at each enabling.
 */
#include "Core/Merge/Covers/MergeCoverLevelBehaviour.h"

#include "Core/Merge/Items/ItemsManager.h"
#include "Engine/Reflection/Describe.h"
#include "General/GameResources/IPlayerLevelProvider.h"

namespace Fernhollow {

Ref<EntityBehaviour> MergeCoverLevelSettings::CreateBehaviour() {
    return New<MergeCoverLevelBehaviour>(*this);
}

void MergeCoverLevelBehaviour::Construct(ItemsManager& itemsManager, IPlayerLevelProvider& levelProvider) {
    _itemsManager = itemsManager;
    _levelProvider = levelProvider;
}

void MergeCoverLevelBehaviour::Init() {
    cover = MergeCoverBaseBehaviour::Of(*entity);
    // The cover must have been laid on its item before this runs, as the events belong to that
    // item.
    cover->ItemBehaviour->OnEnabled.Add(this, &MergeCoverLevelBehaviour::WatchLevel);
    cover->ItemBehaviour->OnDisabled.Add(this, &MergeCoverLevelBehaviour::StopWatchingLevel);
}

void MergeCoverLevelBehaviour::Dispose() {
    cover->ItemBehaviour->OnEnabled.Remove(this, &MergeCoverLevelBehaviour::WatchLevel);
    cover->ItemBehaviour->OnDisabled.Remove(this, &MergeCoverLevelBehaviour::StopWatchingLevel);
    // Disposal can come while the item is still enabled, when the level is still being watched.
    StopWatchingLevel();
}

void MergeCoverLevelBehaviour::WatchLevel() {
    // Keeps a repeated enabling from subscribing twice.
    StopWatchingLevel();
    _levelProvider->OnChange.Add(this, &MergeCoverLevelBehaviour::OpenIfReached);
    // Catches a level that was reached while nobody was listening. It comes last because it may
    // destroy this very cover.
    OpenIfReached();
}

void MergeCoverLevelBehaviour::StopWatchingLevel() {
    _levelProvider->OnChange.Remove(this, &MergeCoverLevelBehaviour::OpenIfReached);
}

void MergeCoverLevelBehaviour::OpenIfReached() {
    // With an unlock level of 5, level 4 keeps the cover and level 5 removes it.
    if (_levelProvider->Get() >= settings->UnlockLevel) _itemsManager->DestroyCover(*entity, "UnlockByLevel");
}

DESCRIBE(MergeCoverLevelSettings) {
    type.Field("UnlockLevel", &MergeCoverLevelSettings::UnlockLevel);
}

DESCRIBE(MergeCoverLevelBehaviour) {}

}  // namespace Fernhollow
