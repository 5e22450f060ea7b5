/*
 * Draws one page of the pets screen and redraws it when the page's model reports a change. The
 * pool hands over a parent and a model, SetModel moves the subscription to that model, and
 * UpdateContent passes the room and the pet on to their holders. Clear drops the model and empties
 * the holders.
 */
#include "Game/Pets/Pages/SlotView.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/Pets/Pages/MovablePet.h"
#include "Game/Pets/Pages/PetViewModel.h"
#include "Game/Pets/Pages/SlotViewModel.h"
#include "Submodule/PetViews/Pet/PetHolder.h"
#include "Submodule/PetViews/Room/RoomHolder.h"
#include "Subsystem/Game/GameplayType.h"
#include "Subsystem/Game/IGameStateController.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

void SlotView::Pool::Reinitialize(SceneObject& parent, Object* model, SlotView& view) {
    view.GetObject().SetParent(&parent, false);
    view.SetModel(model);
}

void SlotView::Construct(IGameStateController& gameStateController) {
    _gameStateController = gameStateController;
}

void SlotView::WhenWoken() {
    _emptyRoomButton->OnClick.Add(this, [this] { _gameStateController->SwitchGame(GameplayTypeExtended::MAP); });
}

void SlotView::WhenDisabled() {
    if (_emptyRoomAnimator) _emptyRoomAnimator->Stop();
}

void SlotView::SetModel(Object* model) {
    // Has to come before _model is replaced, or a reused view would keep redrawing for a page that
    // it no longer shows.
    if (_model) _model->OnChanged.RemoveAll(this);
    _model = Cast<SlotViewModel>(model);
    if (_model) _model->OnChanged.Add(this, &SlotView::UpdateContent);
    UpdateContent();
}

void SlotView::UpdateContent() {
    // Without a model the parts keep what they last showed; Clear empties them itself.
    if (!_model) return;
    Pet* pet = _model->PetViewModel().Pet();
    _emptyRoom->SetActive(!pet);
    if (!pet) _emptyRoomAnimator->Play();
    _roomHolder->SetModel(_model->RoomCustomizationModel());
    // The pet's model is handed over even when nobody lives here; its template is then empty.
    _petHolder->SetModel(&_model->PetViewModel());
    if (_movablePet) _movablePet->SetPet(pet);
}

void SlotView::Clear() {
    // The model goes first, so that its changes no longer reach a view that is being emptied.
    SetModel(nullptr);
    if (_roomHolder) _roomHolder->Clear();
    if (_petHolder) _petHolder->Clear();
    if (_movablePet) _movablePet->Clear();
}

DESCRIBE(SlotView) {
    type.Field("_petHolder", &SlotView::_petHolder)
        .Field("_roomHolder", &SlotView::_roomHolder)
        .Field("_movablePet", &SlotView::_movablePet)
        .Field("_emptyRoom", &SlotView::_emptyRoom)
        .Field("_emptyRoomButton", &SlotView::_emptyRoomButton)
        .Field("_emptyRoomAnimator", &SlotView::_emptyRoomAnimator);
}

}  // namespace Fernhollow
