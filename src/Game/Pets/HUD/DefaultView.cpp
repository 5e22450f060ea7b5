/*
 * Puts a view from the pool under the parent it is spawned for.
 */
#include "Game/Pets/HUD/DefaultView.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void DefaultView::Pool::Reinitialize(SceneObject& parent, DefaultView& view) {
    view.GetObject().SetParent(&parent, false);
}

DESCRIBE(DefaultView) {}

}  // namespace Fernhollow
