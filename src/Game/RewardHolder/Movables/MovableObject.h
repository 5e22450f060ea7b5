#pragma once

#include "Engine/Async/Task.h"
#include "Game/RewardHolder/Movables/Movable.h"

namespace Fernhollow::Engine {
class ParticleSystem;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

/// A movable that keeps its place on the screen, and may sparkle while it is borrowed.
class MovableObject : public Movable {
public:
    void MoveTo(SceneObject& newParent) override;
    void Restore() override;

private:
    friend Description<MovableObject>;

    Task<> PlayNextFrame();

    Weak<SceneObject> _baseParent;
    /// Optional.
    Weak<ParticleSystem> _vfx;
};

}  // namespace Fernhollow
