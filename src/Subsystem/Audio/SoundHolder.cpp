/*
 * Builds holders, singly or for a pool, and turns the source's playing state into events. `Update`
 * compares the source with `_isPlaying`, and a difference flips the flag and raises `OnStart` or
 * `OnComplete`. A sound that starts and ends between two updates raises neither.
 */
#include "Subsystem/Audio/SoundHolder.h"

#include "Architecture/Pooling/ObjectsPool.h"
#include "Architecture/Utils/ObjectUtils.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Scenes.h"

namespace Fernhollow {

SoundHolder& SoundHolder::Create(SceneObject* parent) {
    SoundHolder& holder = ObjectUtils::Create<SoundHolder>();
    holder.GetObject().SetParent(parent, false);
    return holder;
}

Ref<IObjectsPool<SoundHolder>> SoundHolder::CreatePool() {
    const Weak<SceneObject> container = SceneObject::Create("Pool:SoundHolder", &Scenes::Current().Survivors());
    const auto create = [container]() -> Ref<SoundHolder> { return Create(container); };
    // Only switches the holder on; it stays under the container unless the taker moves it, and
    // `free` brings it back.
    const auto lock = [](SoundHolder& holder) { holder.GetObject().SetActive(true); };
    const auto free = [container](SoundHolder& holder) {
        holder.GetObject().SetActive(false);
        holder.GetObject().SetParent(container, false);
    };
    const auto disposeItem = [](SoundHolder& holder) { holder.GetObject().Destroy(); };
    const auto dispose = [container] {
        if (container) container->Destroy();
    };
    return New<ObjectsPool<SoundHolder>>(create, lock, free, disposeItem, dispose);
}

void SoundHolder::WhenWoken() {
    source = GetObject().GetComponent<AudioSource>();
    if (!source) source = GetObject().AddComponent<AudioSource>();
}

void SoundHolder::Update() {
    if (source->IsPlaying() == _isPlaying) return;
    // Flipped before the event, so a handler that asks `IsPlaying` gets the new state.
    _isPlaying = !_isPlaying;
    (_isPlaying ? OnStart : OnComplete)();
}

DESCRIBE(SoundHolder) {}

}  // namespace Fernhollow
