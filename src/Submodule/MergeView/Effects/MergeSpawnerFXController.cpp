/*
 * Flashes the generators that are ready each time a timer elapses, with one effect for those that
 * consume a resource and another for those that do not. The item manager's events keep the map of
 * generators in step with the items made and destroyed, and the timer's handler walks that map.
 * Dispose undoes the constructor's subscriptions to the manager and disposes of the timer.
 */
#include "Submodule/MergeView/Effects/MergeSpawnerFXController.h"

#include "Architecture/Pooling/PoolsManager.h"
#include "Core/Merge/Generators/IMergeItemSpawner.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Core/Merge/MergeSettings.h"
#include "Engine/Reflection/Describe.h"
#include "General/Entities/EntityInstance.h"
#include "Submodule/MergeView/MergeViewActivationManager.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/FX/FXHolder.h"
#include "Subsystem/Timers/Timer.h"

namespace Fernhollow {

namespace {

// The setting may be null, which gives no template and so a pool that plays nothing.
FXHolder* EffectOf(const SceneObject* original) {
    return original ? original->GetComponent<FXHolder>() : nullptr;
}

// Only an amount of zero rules a generator out. The view is tested here because HandleTimeElapsed
// dereferences it without a further check.
bool IsReady(const IMergeItemSpawner& spawner) {
    const MergeItemBaseBehaviour& item = spawner.Item();
    return spawner.Amount != 0 && item.covers.empty() && !item.InInventory && spawner.Entity().viewObject;
}

}  // namespace

MergeSpawnerFXController::MergeSpawnerFXController(ItemsManager& itemsManager, PoolsManager& poolManager,
                                                   MergeViewActivationManager& mergeViewActivationManager,
                                                   AssetsManager& assetsManager)
    : _itemsManager(itemsManager),
      _mergeViewActivationManager(mergeViewActivationManager),
      _settings(assetsManager.RequireModuleSettings<MergeSettings>()),
      _energyPool(poolManager, EffectOf(_settings.SpawnerFX)),
      _freePool(poolManager, EffectOf(_settings.SpawnerFreeFX)),
      _timer(New<Timer>(_settings.spawnerTipDelay, -1, true, false)) {
    _itemsManager.OnItemCreated.Add(this, &MergeSpawnerFXController::HandleItemCreate);
    _itemsManager.OnItemDestroyed.Add(this, &MergeSpawnerFXController::HandleItemDispose);
    _timer->OnElapsed.Add(this, &MergeSpawnerFXController::HandleTimeElapsed);
}

void MergeSpawnerFXController::Dispose() {
    _itemsManager.OnItemCreated.RemoveAll(this);
    _itemsManager.OnItemDestroyed.RemoveAll(this);
    _timer->Dispose();
}

void MergeSpawnerFXController::HandleItemCreate(EntityInstance& item) {
    // The empty handle lets a generator that has not flashed yet be ended like one that has.
    if (auto* spawner = item.GetBaseBehaviour<IMergeItemSpawner>()) _spawners.Add(spawner, {});
}

void MergeSpawnerFXController::HandleItemDispose(EntityInstance& item) {
    auto* spawner = item.GetBaseBehaviour<IMergeItemSpawner>();
    // For an item that is no generator the key is null, which is never added, so nothing is ended
    // or removed. The flash goes back at once, as its host's item is being destroyed.
    _spawners.ValueOr(spawner).End(true);
    _spawners.Remove(spawner);
}

void MergeSpawnerFXController::HandleTimeElapsed() {
    // A turn that falls while the view is inactive is skipped, and not made up for later.
    if (!_mergeViewActivationManager.Active()) return;
    for (auto& [spawner, flash] : _spawners) {
        if (!IsReady(*spawner)) continue;
        const EffectPool& pool = spawner->ConsumeType() == GameResourceType::None ? _freePool : _energyPool;
        // Replaces the handle of the flash before, so only the latest one is ended when the item
        // is destroyed.
        flash = pool.PlayOn(*spawner->Entity().viewObject);
    }
}

DESCRIBE(MergeSpawnerFXController) {}

}  // namespace Fernhollow
