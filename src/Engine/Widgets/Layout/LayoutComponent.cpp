/*
 * Passes a component's request for a rebuild to `Layout`, on behalf of its object.
 */
#include "Engine/Widgets/Layout/LayoutComponent.h"

#include "Engine/Scene/SceneObject.h"

namespace Fernhollow::Engine {

void LayoutComponent::SetDirty() {
    Layout::MarkDirty(GetObject());
}

}  // namespace Fernhollow::Engine
