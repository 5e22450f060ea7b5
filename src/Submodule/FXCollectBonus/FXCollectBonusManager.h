#pragma once

#include <functional>
#include <vector>

#include "Architecture/Pooling/IObjectsPool.h"
#include "Engine/Async/Task.h"
#include "Engine/Object/OrderedMap.h"
#include "Engine/System/Maths/Math.h"
#include "Engine/Tween/Sequence.h"
#include "General/GameResources/GameResourceType.h"
#include "Subsystem/FX/AnimationSlots.h"
#include "Subsystem/UI/HUD/HUDType.h"

namespace Fernhollow {
namespace Engine {
class SceneObject;
class Sprite;
}  // namespace Engine

class AssetsManager;
class FXCollectSettings;
class FXHolder;
class FXManager;
class HUDManager;
class IQuestIconHolder;
class PoolsManager;
class Quest;
class QuestElement;

/// Shows rewards as icons that burst out and then fly in turn to their counter. It gives nothing itself.
class FXCollectBonusManager final : public virtual Object {
public:
    using Callback = std::function<void()>;

    FXCollectBonusManager(HUDManager& hudManager, PoolsManager& poolsManager, FXManager& fxManager,
                          AssetsManager& assetsManager, IQuestIconHolder& iconHolder);

    /// The parent of the flying icons; without one they are at the top of the scene.
    void SetDependency(SceneObject* container);

    /// Flies the quest's rewards to `endTransform`, or else each to its place in the HUD. The callback is called
    /// exactly once: when the last icon has landed, or inside this call when nothing can fly.
    void CreateFX(const Quest* exchange, SceneObject* spawnTransform, SceneObject* endTransform = nullptr,
                  Callback callback = {});
    /// Flies one reward to its place in the HUD.
    void CreateRewardFX(QuestElement& reward, SceneObject& spawnTransform);

    /// These start one flight each. False when it cannot fly, and then the callback is not called.
    bool SpawnResourceCollectFX(SceneObject* spawnTrans, SceneObject* endTrans, GameResourceType resourceType,
                                Sprite* icon, int count, Callback callback);
    bool SpawnItemCollectFX(SceneObject* spawnTrans, SceneObject* endTrans, Sprite* icon, int count,
                            const Type& elementType, Callback callback);

private:
    using Pool = IObjectsPool<FXHolder>;
    using Objects = std::vector<Weak<SceneObject>>;

    /// How the icons of one reward look and move.
    struct Flight {
        Ref<Pool> pool;
        Sprite* icon;
        int count;
        AnimationSlots drop;
        AnimationSlots fly;
    };

    Pool* PreparePool(PoolsManager& poolsManager, FXHolder* holderTemplate) const;
    SceneObject* TargetOf(HUDType type) const;
    static Vec2 IconSize(const SceneObject& rectangle, const SceneObject& fallback);

    bool TryStart(SceneObject* spawnTrans, SceneObject* finishTrans, const Flight& flight, Callback callback);
    Task<> StartAnimation(Weak<SceneObject> spawnTrans, Weak<SceneObject> finishTrans, Flight flight,
                          Callback callback);
    Objects TakeHolders(const Flight& flight, Vec2 position, Vec2 sizeOrScale) const;
    Sequence Burst(const Objects& holders, AnimationSlots slot, Vec2 origin) const;
    Sequence Fly(const Objects& holders, AnimationSlots slot, Vec2 end, SceneObject* target, Vec2 sizeOrScale) const;

    HUDManager& _hudManager;
    FXManager& _fxManager;
    IQuestIconHolder& _iconHolder;
    FXCollectSettings& _settings;
    Weak<SceneObject> _container;
    Ref<Pool> _pool;
    OrderedMap<GameResourceType, Ref<Pool>> _resourcePools;
};

}  // namespace Fernhollow
