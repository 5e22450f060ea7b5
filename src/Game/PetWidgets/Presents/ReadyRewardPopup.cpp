/*
 * Borrows the model's movables into its own holder, waits for a tap and gives them back when
 * hidden. A background tap leads to ClickAction, with or without an opening animation first; a tap
 * on the pet goes to its interaction if that is available, and otherwise counts as a background
 * tap. ResetHolderState puts the holder at rest before the popup hides or acts.
 */
#include "Game/PetWidgets/Presents/ReadyRewardPopup.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/PetWidgets/Presents/ReadyRewardPopupModel.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

void ReadyRewardPopup::WhenWoken() {
    UIWindow::WhenWoken();
    // Taken before the gift's animation can move the holder; ResetHolderState returns to it.
    _holderInitPosition = _movablesHolder->AnchoredPosition();
    _fullscreenButton->OnClick.Add(this, &ReadyRewardPopup::OnFullscreenButtonClick);
    _petButton->OnClick.Add(this, &ReadyRewardPopup::OnPetButtonClick);
}

void ReadyRewardPopup::WhenDisabled() {
    UIWindow::WhenDisabled();
    // The parts are held weakly, and may be gone if the window is disabled while being torn down.
    if (_giftAnimator && _movablesHolder && _fullscreenButton) ResetHolderState();
}

void ReadyRewardPopup::SetModel(IModel* model) {
    UIWindow::SetModel(model);
    _model = Cast<ReadyRewardPopupModel>(model);
    if (!_model) return;
    _petButton->GetObject().SetActive(_model->ShowPetButton);
    for (const auto& movable : _model->Movables) {
        if (movable) movable->MoveTo(*_movablesHolder);
    }
}

void ReadyRewardPopup::Hide(bool instant) {
    // The movables keep their size on the screen, so they must not leave in the middle of the gift's swelling.
    ResetHolderState();
    // This reference keeps the model alive to the end of the method, whatever the base Hide or the
    // callbacks do to _model.
    const Ref<ReadyRewardPopupModel> model = _model;
    UIWindow::Hide(instant);
    if (!model) return;
    for (const auto& movable : model->Movables) {
        if (movable) movable->Restore();
    }
    if (model->CloseAction) model->CloseAction();
}

void ReadyRewardPopup::OnFullscreenButtonClick() {
    // The pet's button stays live while the gift opens.
    if (_giftAnimator->sequence.IsPlaying()) return;
    // Two or more movables skip the opening and go straight to ClickAction; a single one plays it
    // first.
    if (_model && _model->Movables.size() >= 2) return HandleGiftAnimationComplete();
    _giftAnimator->Play();
    // Added on each play and removed by ResetHolderState, so a later opening does not run
    // ClickAction twice.
    _giftAnimator->OnComplete.Add(this, &ReadyRewardPopup::HandleGiftAnimationComplete);
    _fullscreenButton->SetInteractable(false);
}

void ReadyRewardPopup::OnPetButtonClick() {
    IPetInteractionModel* interaction = _model ? _model->InteractionModel.Get() : nullptr;
    if (interaction && interaction->IsAvailable()) return interaction->RunInteraction(PetInteractionType::Tap);
    OnFullscreenButtonClick();
}

void ReadyRewardPopup::HandleGiftAnimationComplete() {
    // Reset first, so that ClickAction finds the holder at rest and the button live.
    ResetHolderState();
    if (_model && _model->ClickAction) _model->ClickAction();
}

void ReadyRewardPopup::ResetHolderState() {
    _giftAnimator->OnComplete.RemoveAll(this);
    // Paused before the holder is put back, or the running sequence could move it again.
    _giftAnimator->sequence.Pause();
    _movablesHolder->SetAnchoredPosition(_holderInitPosition);
    _movablesHolder->SetScale(1.0f);
    _fullscreenButton->SetInteractable(true);
}

DESCRIBE(ReadyRewardPopup) {
    type.Field("_movablesHolder", &ReadyRewardPopup::_movablesHolder)
        .Field("_fullscreenButton", &ReadyRewardPopup::_fullscreenButton)
        .Field("_petButton", &ReadyRewardPopup::_petButton)
        .Field("_giftAnimator", &ReadyRewardPopup::_giftAnimator);
}

}  // namespace Fernhollow
