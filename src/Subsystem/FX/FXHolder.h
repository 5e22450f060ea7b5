#pragma once

#include <limits>
#include <optional>

#include "Architecture/Pooling/PoolableBehaviour.h"
#include "Engine/Object/Event.h"

namespace Fernhollow {
namespace Engine {
class Image;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
class Trail;
}  // namespace Engine

/// The root of a pooled effect: particles, and perhaps a trail and an icon. It plays when it is taken, and when it is
/// over goes back to its `pool`, or is destroyed if it has none.
class FXHolder final : public PoolableBehaviour<FXHolder> {
public:
    /// Starts the effect and forgets any disposal that was scheduled.
    void Play();
    void Stop();
    void Pause();

    /// The size is the image's size and the sprite renderer's scale; without it they are as authored.
    void SetImage(Sprite* icon, std::optional<Vec2> sizeOrScale = {});

    /// Schedules the disposal for `Duration` from now, or cancels it.
    void SetIsDisposeOnFinished(bool disposes);
    /// At once, or after `Duration`.
    void Dispose(bool instant);
    void DisposeImmediate();

    void OnLock() override { Play(); }
    void OnFree() override { Stop(); }

    /// Raised at the next disposal, which then drops its listeners.
    Event<> OnDispose;
    /// Seconds; from waking on, the longer of the emission and the trail.
    float Duration = 0;

    Weak<ParticleSystem> particles;
    Weak<Trail> trail;
    Weak<SpriteRenderer> sprite;
    Weak<Image> image;
    bool clearOnPlay = true;
    /// Every playing schedules the disposal.
    bool isNeedToDestroy = false;
    /// A disposal that is due does not wait for the last particles.
    bool ignoreRemainsParticles = true;

private:
    void WhenWoken() override;
    void Update() override;
    /// Once, before the icon is first changed, which can be before waking.
    void RememberIconSize();

    float _endTime = std::numeric_limits<float>::infinity();
    bool _isDisposeOnFinished = false;
    bool _isDisposing = false;
    std::optional<Vec2> _initialScale;
    std::optional<Vec2> _initialSize;
};

}  // namespace Fernhollow
