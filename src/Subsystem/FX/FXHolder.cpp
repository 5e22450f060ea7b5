/*
 * Runs the life of an effect from playing to disposal. Waking measures the duration and starts the
 * effect; playing and disposing set a shared flag and end time, which Update polls until
 * DisposeImmediate hands the object to its pool or destroys it. The duration has to be known
 * before a disposal is scheduled, because the end time is worked out from it at that moment.
 */
#include "Subsystem/FX/FXHolder.h"

#include <utility>

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/Render/Effects/Trail.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Render/Graphics/SpriteRenderer.h"
#include "Engine/System/Time/Time.h"

namespace Fernhollow {

void FXHolder::WhenWoken() {
    // A missing part counts as 0, so particles of 2 seconds with a trail of 3 give 3. This comes
    // before Play, which may already schedule the end.
    Duration = std::max(particles ? particles->duration : 0, trail ? trail->time : 0);
    RememberIconSize();
    Play();
}

void FXHolder::RememberIconSize() {
    // The size is taken only while none is stored, so a later call cannot replace it with one that
    // SetImage has set.
    if (sprite && !_initialScale) _initialScale = sprite->GetObject().Scale();
    if (image && !_initialSize) _initialSize = image->GetObject().Size();
}

void FXHolder::Play() {
    if (trail) trail->SetEnabled(true);
    if (clearOnPlay) particles->Clear();
    particles->Play();
    SetIsDisposeOnFinished(isNeedToDestroy);
}

void FXHolder::Stop() {
    particles->Stop();
    if (trail) trail->SetEnabled(false);
}

void FXHolder::Pause() {
    particles->Pause();
}

void FXHolder::SetImage(Sprite* icon, std::optional<Vec2> sizeOrScale) {
    RememberIconSize();
    if (sprite) {
        sprite->SetSprite(icon);
        // The fallback is dereferenced even when a size is given, so the remembered scale must
        // exist by now.
        sprite->GetObject().SetScale(sizeOrScale.value_or(*_initialScale));
    }
    if (image) {
        image->SetSprite(icon);
        // Without a sprite an image would draw a flat square.
        image->SetEnabled(icon != nullptr);
        image->GetObject().SetSize(sizeOrScale.value_or(*_initialSize));
    }
}

void FXHolder::SetIsDisposeOnFinished(bool disposes) {
    _isDisposeOnFinished = disposes;
    // Called at 10 with a duration of 3, this ends the effect at 13. Calling again restarts the
    // wait from the present.
    _endTime = disposes ? Time::Now() + Duration : std::numeric_limits<float>::infinity();
}

void FXHolder::Dispose(bool instant) {
    if (instant) return DisposeImmediate();
    SetIsDisposeOnFinished(true);
}

void FXHolder::Update() {
    if (!_isDisposeOnFinished || _endTime >= Time::Now()) return;
    // Looping particles would not die out by themselves, so they are not waited for.
    if (!ignoreRemainsParticles && particles->IsAlive() && !particles->loop) return;
    DisposeImmediate();
}

void FXHolder::DisposeImmediate() {
    // Stops a listener of OnDispose that disposes the holder again from starting a second round.
    if (IsDestroyed() || std::exchange(_isDisposing, true)) return;
    OnDispose.RaiseGuarded();
    OnDispose.Clear();
    // Both flags are reset before the object is handed over, because a pooled holder is used again
    // and a flag left set would block its next disposal.
    _isDisposing = false;
    SetIsDisposeOnFinished(false);
    if (pool) return pool->Free(*this);
    GetObject().Destroy();
}

DESCRIBE(FXHolder) {
    type.Field("particles", &FXHolder::particles)
        .Field("trail", &FXHolder::trail)
        .Field("sprite", &FXHolder::sprite)
        .Field("image", &FXHolder::image)
        .Field("clearOnPlay", &FXHolder::clearOnPlay)
        .Field("isNeedToDestroy", &FXHolder::isNeedToDestroy)
        .Field("ignoreRemainsParticles", &FXHolder::ignoreRemainsParticles);
}

}  // namespace Fernhollow
