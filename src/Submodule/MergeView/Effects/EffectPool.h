#pragma once

#include "Architecture/Pooling/IObjectsPool.h"
#include "Engine/Object/Ref.h"

namespace Fernhollow {

namespace Engine {
class SceneObject;
}
class FXHolder;
class PoolsManager;

/// The pooled copies of one effect's template.
class EffectPool {
public:
    /// Makes some copies ahead of their use. Without a template there is no pool.
    EffectPool(PoolsManager& poolsManager, FXHolder* original, int prepared = 0);

    explicit operator bool() const { return _pool; }

    /// Plays a copy in the middle of the host, in front of or behind its other children. Null without a pool.
    FXHolder* PlayOn(SceneObject& host) const;
    FXHolder* PlayUnder(SceneObject& host) const;

private:
    Ref<IObjectsPool<FXHolder>> _pool;
};

/// Remembers a playing effect for as long as it stays where it was put, that is, until it goes back to its pool.
class PlacedEffect {
public:
    PlacedEffect() = default;
    PlacedEffect(FXHolder* effect);

    FXHolder* Get() const;
    /// Starts it again, and calls off its return. False when it has gone already.
    bool Replay() const;
    /// Stops it, and gives it back now or once it has faded.
    void End(bool immediate) const;

private:
    Weak<FXHolder> _effect;
    Weak<SceneObject> _host;
};

}  // namespace Fernhollow
