#pragma once

#include <optional>
#include <unordered_map>

#include "Engine/Assets/AssetOperation.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow::Engine {

/// Where a new instance goes.
struct InstantiationParameters {
    /// None stands for the top of the active scene.
    Ref<SceneObject> Parent;
    /// Whether the template's placement counts in the world rather than in the parent.
    bool InstantiateInWorldSpace = false;
    /// A place and an angle in the world, in place of the template's.
    std::optional<Vec2> Position;
    std::optional<float> Rotation;
};

/// Makes and destroys the instances of the `AssetService`, and remembers which load each came from.
class InstanceProvider : public virtual Object {
public:
    SceneObject& ProvideInstance(AssetOperation& templateLoad, const InstantiationParameters& parameters);
    /// Releases the instance's template and destroys the instance, with a warning if it was made elsewhere.
    void ReleaseInstance(SceneObject& instance);

protected:
    virtual SceneObject& CreateInstance(const SceneObject& original, const InstantiationParameters& parameters);

private:
    std::unordered_map<Ref<SceneObject>, Ref<AssetOperation>> _templateLoads;
};

}  // namespace Fernhollow::Engine
