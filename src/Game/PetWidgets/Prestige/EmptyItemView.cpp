/*
 * Puts a placeholder that the pool hands out under the container it was requested for.
 */
#include "Game/PetWidgets/Prestige/EmptyItemView.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void EmptyItemView::Pool::Reinitialize(SceneObject& container, EmptyItemView& view) {
    view.GetObject().SetParent(&container, false);
}

DESCRIBE(EmptyItemView) {}

}  // namespace Fernhollow
