#pragma once

#include "Engine/Object/Asset.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow::Engine {

/// A tree of scene objects that never wakes and is there to be copied (see `Instantiate`).
class Template : public Asset {
public:
    ~Template() override;

    SceneObject& Root() const { return *_root; }

private:
    Ref<SceneObject> _root = New<SceneObject>("");
};

/// A template that is loaded as a whole scene (see `Scenes`).
class SceneAsset final : public Template {};

}  // namespace Fernhollow::Engine
