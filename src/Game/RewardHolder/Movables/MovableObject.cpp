#include "Game/RewardHolder/Movables/MovableObject.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow {

void MovableObject::MoveTo(SceneObject& newParent) {
    GetObject().SetParent(&newParent);
    PlayNextFrame();
}

void MovableObject::Restore() {
    GetObject().SetParent(_baseParent);
    if (_vfx) _vfx->Stop();
}

/// The new parent may only be switched on later in this frame.
Task<> MovableObject::PlayNextFrame() {
    co_await NextFrame();
    if (_vfx) _vfx->Play();
}

DESCRIBE(Movable) {}

DESCRIBE(MovableObject) {
    type.Field("_baseParent", &MovableObject::_baseParent).Field("_vfx", &MovableObject::_vfx);
}

}  // namespace Fernhollow
