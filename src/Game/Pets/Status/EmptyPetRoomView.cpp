/*
 * Fits a pooled button with a new parent and action each time it is spawned.
 */
#include "Game/Pets/Status/EmptyPetRoomView.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Button.h"

namespace Fernhollow {

void EmptyPetRoomView::Pool::Reinitialize(SceneObject& parent, Action onClick, EmptyPetRoomView& view) {
    view.GetObject().SetParent(&parent, false);
    view._onClick = std::move(onClick);
}

void EmptyPetRoomView::WhenWoken() {
    _button->OnClick.Add(this, [this] {
        // Copied first, because the action may cause a despawn, which would clear _onClick while
        // it is still running.
        if (const Action action = _onClick) action();
    });
}

DESCRIBE(EmptyPetRoomView) {
    type.Field("_button", &EmptyPetRoomView::_button);
}

}  // namespace Fernhollow
