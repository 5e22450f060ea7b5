/*
 * Builds the items when the model is set, positions them and starts the opening when shown, and
 * lets them fly out once the present's own animation completes. Closing sends the shown rewards
 * off as collect effects and leaves the window's closing to a callback. SetModel has to come
 * before Show, because Show positions and aims the items that exist by then.
 */
#include "Game/PetWidgets/Presents/PresentPopup.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/PetWidgets/Presents/PresentPopupItem.h"
#include "General/Quests/Quest.h"
#include "Submodule/FXCollectBonus/FXCollectBonusManager.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

void PresentPopup::Construct(FXCollectBonusManager& fxCollectBonusManager) {
    _fxCollectBonusManager = fxCollectBonusManager;
}

void PresentPopup::WhenWoken() {
    UIWindow::WhenWoken();
    CloseButton->OnClick.Add(this, &PresentPopup::HandleCloseClick);
    if (PresentAnimator) PresentAnimator->OnComplete.Add(this, [this] { ItemsContainer->PlayItemsAnimations(); });
}

void PresentPopup::SetModel(IModel* model) {
    const auto* rewards = Cast<Rewards>(model);
    // A model of another type empties the container.
    rewards ? ItemsContainer->SetRewardSettings(rewards->Items) : ItemsContainer->ClearAll();
}

void PresentPopup::Show() {
    UIWindow::Show();
    CloseButton->SetInteractable(true);
    ItemsContainer->SetupItemPositions();
    if (HeaderAnimator) HeaderAnimator->Play();
    if (PresentAnimator) PlayAnimations();
}

void PresentPopup::PlayAnimations() {
    PresentAnimator->Play();
    for (const auto& particles : PresentVfx) {
        particles->Stop();
        particles->Play();
    }
}

void PresentPopup::Hide(bool instant) {
    UIWindow::Hide(instant);
    for (const auto& particles : PresentVfx) particles->Stop();
}

void PresentPopup::HandleCloseClick() {
    // Off at once, so that a second tap cannot launch the flights again; Show turns it back on.
    CloseButton->SetInteractable(false);
    // The callback holds the popup weakly, since a flight may outlast it.
    std::function<void()> close = [self = Weak<PresentPopup>(this)] {
        if (self) self->HandleClose();
    };

    // The first flight to start takes the closing with it.
    for (const auto& shown : std::vector(ItemsContainer->ItemList())) {
        const auto quest = New<Quest>();
        quest->rewards = {shown.element};
        // With three rewards, the first call gets the callback and the other two get an empty one.
        // The flights start before ClearAll, while the icons are still there.
        _fxCollectBonusManager->CreateFX(quest, &shown.view->IconTransform(), nullptr, std::exchange(close, nullptr));
    }
    ItemsContainer->ClearAll();
    // Still set if nothing was shown, and then no flight is there to close the window.
    if (close) close();
}

DESCRIBE(PresentPopup) {
    type.Field("CloseButton", &PresentPopup::CloseButton)
        .Field("HeaderAnimator", &PresentPopup::HeaderAnimator)
        .Field("PresentAnimator", &PresentPopup::PresentAnimator)
        .Field("ItemsContainer", &PresentPopup::ItemsContainer)
        .Field("PresentVfx", &PresentPopup::PresentVfx);
}

}  // namespace Fernhollow
