/*
 * Takes effects from a pool, attaches them to a host and starts them. A placed effect is
 * recognised by its parent: once it hangs anywhere else it counts as gone, so a handle kept for
 * long does not stop a copy that now plays on another host.
 */
#include "Submodule/MergeView/Effects/EffectPool.h"

#include "Architecture/Pooling/PoolsManager.h"
#include "Subsystem/FX/FXHolder.h"

namespace Fernhollow {

EffectPool::EffectPool(PoolsManager& poolsManager, FXHolder* original, int prepared)
    : _pool(poolsManager.GetOrCreatePool(original)) {
    if (_pool) _pool->Init(prepared);
}

FXHolder* EffectPool::PlayOn(SceneObject& host) const {
    FXHolder* effect = _pool ? _pool->Lock() : nullptr;
    if (!effect) return nullptr;

    effect->pool = _pool;
    SceneObject& object = effect->GetObject();
    object.SetLocalPosition({0, 0});
    object.SetParent(&host, false);
    object.SetActive(true);
    effect->Play();
    return effect;
}

FXHolder* EffectPool::PlayUnder(SceneObject& host) const {
    FXHolder* effect = PlayOn(host);
    if (effect) effect->GetObject().SetAsFirstSibling();
    return effect;
}

PlacedEffect::PlacedEffect(FXHolder* effect)
    : _effect(effect), _host(effect ? effect->GetObject().Parent() : nullptr) {}

FXHolder* PlacedEffect::Get() const {
    // A handle made without an effect gives null too, so Replay and End do nothing on it.
    return _effect && _effect->GetObject().Parent() == _host ? _effect.Get() : nullptr;
}

bool PlacedEffect::Replay() const {
    FXHolder* effect = Get();
    if (effect) effect->Play();
    return effect;
}

void PlacedEffect::End(bool immediate) const {
    FXHolder* effect = Get();
    if (!effect) return;
    // Stopped before it is disposed of, so that it can fade if the return is not immediate.
    effect->Stop();
    effect->Dispose(immediate);
}

}  // namespace Fernhollow
