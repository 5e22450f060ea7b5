#pragma once

#include "Engine/Scene/SceneContext.h"

namespace Fernhollow {

/// Binds what the pets screen is made of: its pages, its models and the pools of its views.
class PetsScreenInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override;

private:
    friend Description<PetsScreenInstaller>;

    Weak<SceneObject> _poolRoot;
    Ref<SceneObject> _roomCellTemplate;
    Ref<SceneObject> _wardrobePageTemplate;
    Ref<SceneObject> _emptyRoomTemplate;
    Ref<SceneObject> _offerTemplate;
    Ref<SceneObject> _wishItemTemplate;
    Ref<SceneObject> _demandTemplate;
    Ref<SceneObject> _placeholderTemplate;
};

}  // namespace Fernhollow
