/*
 * Fills a pooled cell from a room model and passes button presses on to that model.
 */
#include "Game/Customizations/Gallery/RoomPreviewView.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void RoomPreviewView::Init(IPoolableModel& model) {
    _model = model.As<RoomPreviewModel>();
    _page->SetModel(_model);
}

void RoomPreviewView::WhenWoken() {
    // `_model` is read at the press, so a reused cell reports to the model it was last given.
    _button->OnClick.Add(this, [this] { _model->Clicked(); });
}

DESCRIBE(RoomPreviewView) {
    type.Field("_page", &RoomPreviewView::_page).Field("_button", &RoomPreviewView::_button);
}

}  // namespace Fernhollow
