/*
 * Feeds the evolution panel for one pet at a time. SetData drops the old pet's subscriptions,
 * fills the panel and subscribes to the new pet, whose events then refresh the part they concern.
 * A click on the progress bar's charge goes the other way, as a tap on the interaction model.
 */
#include "Game/Pets/HUD/TopPanelController.h"

#include "Core/Pets/Interaction/IPetInteractionModel.h"
#include "Core/Pets/Model/Pet.h"
#include "Core/Pets/Settings/PetsSettings.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Pets/Evolution/EvolutionPanelView.h"
#include "Game/Pets/Evolution/EvolutionProgressBar.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/UI/UIBlocker.h"

namespace Fernhollow {

void TopPanelController::Construct(AssetsManager& assetsManager, UIBlocker& uiBlocker) {
    _petsSettings = assetsManager.RequireModuleSettings<PetsSettings>();
    _uiBlocker = uiBlocker;
}

void TopPanelController::WhenWoken() {
    // Added on waking and not tied to a pet; HandleChargeClick copes with a missing model.
    _progressBar->OnChargeClick.Add(this, &TopPanelController::HandleChargeClick);
}

void TopPanelController::SetData(Pet* pet, IPetInteractionModel* interactionModel) {
    // Has to run before _pet is replaced, because it unsubscribes from the pet in that field.
    // Setting the same pet twice therefore does not double its handlers.
    Forget();
    _evolutionPanel->SetData(pet, 0);
    _pet = pet;
    _interactionModel = interactionModel;
    if (!pet) return;

    ApplyMood();
    pet->OnDemandLevelChanged.Add(this, &TopPanelController::ApplyMood);
    pet->Evolution().OnRewardsChanged.Add(this, &TopPanelController::HandleRewardsChanged);
    pet->Evolution().OnChangeLevel.Add(this, &TopPanelController::UpdatePanel);
    pet->Evolution().OnPointsChanged.Add(this, &TopPanelController::HandlePointsChanged);
}

void TopPanelController::Forget() {
    _interactionModel = nullptr;
    // The local reference keeps the pet alive while its handlers are removed. The field is already
    // null by then, so a second call returns early.
    const Ref<Pet> pet = std::exchange(_pet, nullptr);
    if (!pet) return;
    pet->OnDemandLevelChanged.RemoveAll(this);
    pet->Evolution().OnRewardsChanged.RemoveAll(this);
    pet->Evolution().OnChangeLevel.RemoveAll(this);
    pet->Evolution().OnPointsChanged.RemoveAll(this);
}

void TopPanelController::ApplyMood() {
    const std::vector<Color>& colors = _petsSettings->MoodColors;
    // A mood without a colour of its own, such as index 3 in a list of three, leaves the panel's
    // colour alone; the avatar is refreshed either way.
    if (HasIndex(colors, _pet->MoodIdx())) _evolutionPanel->UpdateMoodColor(colors[_pet->MoodIdx()]);
    _evolutionPanel->UpdateAvatar();
}

void TopPanelController::UpdatePanel() {
    _evolutionPanel->UpdateData();
    _evolutionPanel->UpdateVisibility();
}

void TopPanelController::HandlePointsChanged() {
    _evolutionPanel->UpdateProgress(true);
    _evolutionPanel->UpdateVisibility();
}

Task<> TopPanelController::HandleRewardsChanged() {
    // The refresh waits until the UI is unblocked, unlike the one after a level change, which is
    // immediate.
    co_await UntilUnblocked(*_uiBlocker);
    UpdatePanel();
}

void TopPanelController::HandleChargeClick() {
    if (_interactionModel) _interactionModel->RunInteraction(PetInteractionType::Tap);
}

DESCRIBE(TopPanelController) {
    type.Field("_evolutionPanel", &TopPanelController::_evolutionPanel)
        .Field("_progressBar", &TopPanelController::_progressBar);
}

}  // namespace Fernhollow
