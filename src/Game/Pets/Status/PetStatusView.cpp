/*
 * Shows a pet's avatar on a pooled button and passes clicks to the action given at spawn. The pool
 * sets parent, avatar and action, and clears the last two on despawn; the marks are set separately
 * through SetIconStatus.
 */
#include "Game/Pets/Status/PetStatusView.h"

#include "Core/Pets/Model/Pet.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Widgets/Controls/Button.h"

namespace Fernhollow {

void PetStatusView::Pool::Reinitialize(SceneObject& parent, Pet& pet, Action onClick, PetStatusView& view) {
    view.GetObject().SetParent(&parent, false);
    view.Reinitialize(pet, std::move(onClick));
}

void PetStatusView::WhenWoken() {
    _button->OnClick.Add(this, [this] {
        // The copy keeps the action alive should the click despawn this view and so clear
        // _onClick.
        if (const Action action = _onClick) action();
    });
}

void PetStatusView::Reinitialize(const Pet& pet, Action onClick) {
    _onClick = std::move(onClick);
    // Chosen once from the pet's current level and mood; a later change shows only after another
    // Reinitialize.
    _avatar->SetSprite(pet.Evolution().MoodAvatar(pet.MoodIdx()));
}

void PetStatusView::OnDespawned() {
    _onClick = nullptr;
    _avatar->SetSprite(nullptr);
}

void PetStatusView::SetIconStatus(Status status) {
    if (status == Status::None) return;
    // The marks exclude each other: turning one on turns the other off.
    _evolutionMark->SetActive(status == Status::ReadyToEvolute);
    _giftMark->SetActive(status == Status::ReadyToGift);
}

DESCRIBE(PetStatusView) {
    type.Field("_button", &PetStatusView::_button)
        .Field("_avatar", &PetStatusView::_avatar)
        .Field("_evolutionMark", &PetStatusView::_evolutionMark)
        .Field("_giftMark", &PetStatusView::_giftMark);
}

}  // namespace Fernhollow
