/*
 * Draws one pet's point on the map and reports clicks on it. MapViewController creates it through
 * Factory, gives it an ID and a handler in Init, then pushes avatar, progress and state into it on
 * each refresh. The view does not work out what is within reach; it turns the flags it is given
 * into active objects.
 */
#include "Game/PetWidgets/Map/PetMapView.h"

#include <fmt/format.h>

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"

namespace Fernhollow {

PetMapView& PetMapView::Factory::Create(const PetMapView& original, SceneObject& parent) const {
    return Instantiate(original, &parent, &_container);
}

void PetMapView::WhenStarted() {
    button->OnClick.Add(this, &PetMapView::Clicked);
}

void PetMapView::Init(std::string petID, ClickHandler onClicked) {
    PetID = std::move(petID);
    _onClicked = std::move(onClicked);
    // Not clickable until UpdateView says the pet is within reach.
    button->SetInteractable(false);
}

void PetMapView::UpdateAvatar(Sprite* petIcon) {
    icon->SetSprite(petIcon);
    availableIcon->SetSprite(petIcon);
}

void PetMapView::UpdateView(bool isOpen, bool isCompleted, bool isAvailable) {
    button->SetInteractable(isOpen || isAvailable);
    completeCheck->SetActive(isCompleted);
    progressBackground->SetActive(isAvailable && !isCompleted);
    // Exactly one of the three views is active, and open wins: a pet both open and available gets
    // openedView. Its progress background still shows until it is completed.
    availableView->SetActive(isAvailable && !isOpen);
    lockedView->SetActive(!isOpen && !isAvailable);
    openedView->SetActive(isOpen);
}

void PetMapView::SetUnlockedLevel(int currentLevel, int unlockedLevel) {
    // With lockedTreshold at 2 and the player on level 5, level 7 is near and level 8 is far.
    const bool near = unlockedLevel - currentLevel <= lockedTreshold;
    lockedViewText->SetActive(near);
    lockedViewPin->SetActive(near);
    lockedIcon->SetColor(near ? Color() : lockedColor);
    if (near) unlockText->SetText(fmt::format("Level {0}", unlockedLevel));
}

void PetMapView::SetProgress(float value) {
    progressBar->SetFillAmount(value);
}

void PetMapView::Clicked() {
    // A copy is called, so the running handler survives even if the call replaces _onClicked.
    if (const ClickHandler onClicked = _onClicked) onClicked(PetID);
}

DESCRIBE(PetMapView) {
    type.Field("FocusTransform", &PetMapView::FocusTransform)
        .Field("button", &PetMapView::button)
        .Field("lockedColor", &PetMapView::lockedColor)
        .Field("lockedTreshold", &PetMapView::lockedTreshold)
        .Field("openedView", &PetMapView::openedView)
        .Field("availableView", &PetMapView::availableView)
        .Field("lockedView", &PetMapView::lockedView)
        .Field("lockedViewText", &PetMapView::lockedViewText)
        .Field("lockedViewPin", &PetMapView::lockedViewPin)
        .Field("icon", &PetMapView::icon)
        .Field("availableIcon", &PetMapView::availableIcon)
        .Field("lockedIcon", &PetMapView::lockedIcon)
        .Field("completeCheck", &PetMapView::completeCheck)
        .Field("progressBackground", &PetMapView::progressBackground)
        .Field("progressBar", &PetMapView::progressBar)
        .Field("unlockText", &PetMapView::unlockText);
}

}  // namespace Fernhollow
