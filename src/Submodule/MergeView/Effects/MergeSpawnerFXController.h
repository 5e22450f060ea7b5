#pragma once

#include "Engine/Object/IDisposable.h"
#include "Engine/Object/OrderedMap.h"
#include "Submodule/MergeView/Effects/EffectPool.h"

namespace Fernhollow {

class AssetsManager;
class EntityInstance;
class IMergeItemSpawner;
class ItemsManager;
class MergeSettings;
class MergeViewActivationManager;
class Timer;

/// Now and then flashes every generator that could be tapped. It only knows those made after itself.
class MergeSpawnerFXController final : public IDisposable {
public:
    MergeSpawnerFXController(ItemsManager& itemsManager, PoolsManager& poolManager,
                             MergeViewActivationManager& mergeViewActivationManager, AssetsManager& assetsManager);

    void Dispose() override;

private:
    void HandleItemCreate(EntityInstance& item);
    void HandleItemDispose(EntityInstance& item);
    void HandleTimeElapsed();

    ItemsManager& _itemsManager;
    MergeViewActivationManager& _mergeViewActivationManager;
    const MergeSettings& _settings;
    EffectPool _energyPool;
    EffectPool _freePool;
    Ref<Timer> _timer;
    /// Every generator, with its latest flash.
    OrderedMap<Ref<IMergeItemSpawner>, PlacedEffect> _spawners;
};

}  // namespace Fernhollow
