#pragma once

#include "Engine/Render/Batching/Bounds.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow::Engine {

/// What an object inherits from its ancestors for drawing and for hit tests.
struct RenderState {
    Affine toScreen;
    Bounds clip;
    Depth depth;
    float alpha = 1;
    bool groupsTakeRaycasts = true;
    bool canvasTakesRaycasts = true;
};

/// A component that, while enabled, changes how its object and everything below it is drawn.
class RenderModifier : public Component {
public:
    virtual void Modify(RenderState& state) const = 0;

protected:
    /// Assigns, and has the scene drawn again if that made a difference.
    template <class T>
    static void Change(T& field, const std::type_identity_t<T>& value) {
        if (std::exchange(field, value) != value) SceneRevision::Bump();
    }
};

}  // namespace Fernhollow::Engine
