/*
 * Fills the panel below a pet from the pet's evolution state and starts the evolution when the
 * price button is tapped. SetData stores the pet and its interaction model and redraws; after
 * that, each level change redraws the same parts. A pet below its top level gets the info panel,
 * and one at the top gets speech instead. Disabling the component drops the pet, so SetData must
 * be called again before it follows one.
 */
#include "Game/Pets/HUD/BottomPanelController.h"

#include "Core/Pets/Interaction/IPetInteractionModel.h"
#include "Core/Pets/Model/Pet.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Text/Label.h"
#include "Game/Pets/HUD/BuyEvolutionButton.h"
#include "Game/Pets/HUD/EvolutionVfxController.h"
#include "Game/Pets/HUD/SlotBanners.h"
#include "Game/Pets/Screen/PetsViewMediator.h"
#include "Game/RewardHolder/RewardHolderView.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/Quests/IQuestIconHolder.h"
#include "Submodule/FXCollectBonus/FXCollectBonusManager.h"
#include "Submodule/PetViews/Speech/PetTextsView.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

namespace {

std::string CaptionOf(const Pet& pet) {
    const PetEvolutionLevel& level = pet.Evolution();
    // Levels count from 0, so level 2 with a MaxLevel of 4 reads "(3/5)".
    return fmt::format("{} ({}/{})", pet.Name(), level.Level() + 1, level.MaxLevel() + 1);
}

}  // namespace

void BottomPanelController::Construct(BuyEvolutionButtonModel::Factory& buttonFactory, PetsViewMediator& mediator,
                                      FXCollectBonusManager& fxManager, PetTextsModel::Factory& textsFactory) {
    _buttonFactory = buttonFactory;
    _mediator = mediator;
    _fxManager = fxManager;
    _textsFactory = textsFactory;
}

void BottomPanelController::WhenDestroyed() {
    if (_textsModel) _textsModel->Dispose();
}

void BottomPanelController::SetData(Slot& room, Pet* pet, IPetInteractionModel* interactionModel) {
    // The pet and the interaction model must both be stored before UpdatePanels reads them.
    Follow(pet);
    _interactionModel = interactionModel;
    _lockedSlotView->SetData(room, pet);
    UpdatePanels();
}

void BottomPanelController::Follow(Pet* pet) {
    // The same pet may be set twice; removing first keeps it to one subscription.
    if (_pet) _pet->Evolution().OnChangeLevel.RemoveAll(this);
    _pet = pet;
    if (pet) pet->Evolution().OnChangeLevel.Add(this, &BottomPanelController::UpdatePanels);
}

void BottomPanelController::UpdatePanels() {
    UpdateInfoPanel();
    UpdatePriceButton();
    UpdateSpeechPanel();
}

void BottomPanelController::UpdateInfoPanel() {
    _petInfoPanel->SetActive(_pet && !_pet->MaxLevelReached());
    // TryEvolve hides the reward view, and this brings it back.
    _rewardView->GetObject().SetActive(true);
    _rewardView->SetModel(_pet ? New<RewardHolderModel>(_pet->Evolution().FinalReward()).Get() : nullptr);
    _caption->SetText(_pet ? CaptionOf(*_pet) : "");
}

void BottomPanelController::UpdatePriceButton() {
    _buyEvolutionButton->GetObject().SetActive(_pet != nullptr);
    if (!_pet) return;
    // The reference is weak, so that the stored action doesn't keep this panel alive.
    const auto evolve = [self = Weak<BottomPanelController>(this)] { self->TryEvolve(true); };
    _buyEvolutionButton->SetModel(_buttonFactory->Create(_pet->Evolution().EvolutionPrice(), evolve));
}

void BottomPanelController::UpdateSpeechPanel() {
    // The old texts model is disposed even when no new one follows.
    if (_textsModel) _textsModel->Dispose();
    const bool speaks = _pet && _pet->MaxLevelReached();
    // A pet at its top level needs an interaction model that isn't null, as it is dereferenced
    // here.
    _textsModel = speaks ? _textsFactory->Create(_pet->ID(), *_interactionModel) : nullptr;
    _petTextsView->SetModel(_textsModel);
    _petTextsView->GetObject().SetActive(speaks);
}

void BottomPanelController::TryEvolve(bool withAnimation) {
    if (!_pet || !_mediator->CanEvolve(*_pet)) return;

    // Hidden before Evolve, so that a redraw raised during Evolve isn't undone.
    _rewardView->GetObject().SetActive(false);
    _evolutionVfxController->Evolve(*_pet);
    // Evolve has run by now in either case; only the reward effects are left out.
    if (!withAnimation) return;
    for (const auto& [reward, view] : _rewardView->RewardViews())
        _fxManager->CreateRewardFX(*reward, view->GetObject());
}

DESCRIBE(BottomPanelController) {
    type.Field("_lockedSlotView", &BottomPanelController::_lockedSlotView)
        .Field("_evolutionVfxController", &BottomPanelController::_evolutionVfxController)
        .Field("_buyEvolutionButton", &BottomPanelController::_buyEvolutionButton)
        .Field("_rewardView", &BottomPanelController::_rewardView)
        .Field("_caption", &BottomPanelController::_caption)
        .Field("_petInfoPanel", &BottomPanelController::_petInfoPanel)
        .Field("_petTextsView", &BottomPanelController::_petTextsView);
}

}  // namespace Fernhollow
