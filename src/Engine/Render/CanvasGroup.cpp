/*
 * Fading and raycasts are combined on the way down the tree, one group at a time, while
 * interaction is asked from an object upwards.
 */
#include "Engine/Render/CanvasGroup.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        // A group that forbids interaction settles the answer at once, and so does one that
        // ignores its parents; otherwise the climb goes on, and reaching the top allows it.
        if (!group->_interactable || group->_ignoreParentGroups) return group->_interactable;
    }
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

void CanvasGroup::Modify(RenderState& state) const {
    // The state holds the product so far: 0.5 inside 0.5 gives 0.25, or 0.5 if parents are
    // ignored.
    state.alpha = _ignoreParentGroups ? _alpha : state.alpha * _alpha;
    state.groupsTakeRaycasts = _blocksRaycasts && (_ignoreParentGroups || state.groupsTakeRaycasts);
}

DESCRIBE(CanvasGroup) {
    type.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha).Stored();
    type.Property("interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable).Stored();
    type.Property("blocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts).Stored();
    type.Field("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
}

}  // namespace Fernhollow::Engine
