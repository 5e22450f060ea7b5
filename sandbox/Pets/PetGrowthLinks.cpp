/*
 * Keeps the evolution controls in step with the pet on screen. Changes of points or rewards, a
 * finished evolution effect and a new page all lead to Refresh, which reads everything anew from
 * _pet. Taps go the other way: to a command for gifts, to the bottom panel or the bank window for
 * evolving, and to the mediator for the collection.
 */
#include "sandbox/Pets/PetGrowthLinks.h"

#include "Core/Bank/BankTypes.h"
#include "Core/Pets/Model/Pet.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/Pets/HUD/BottomPanelController.h"
#include "Game/Pets/Pages/PetViewModel.h"
#include "Game/Pets/Pages/SlotViewModel.h"
#include "Game/Pets/Rewards/GivePetRewardsCommand.h"
#include "Game/Pets/Screen/PetsViewMediator.h"
#include "Game/Pets/Status/ReadyToEvolveView.h"
#include "Game/Pets/Status/ReadyToGetRewardView.h"
#include "Modules/Tools/Commands/ICommandLocator.h"
#include "Submodule/FXCollectBonus/FXCollectBonusManager.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

void PetGrowthLinks::Construct(PetsViewMediator& mediator, ICommandLocator& commands, UIManager& uiManager,
                               FXCollectBonusManager& fxManager) {
    _mediator = mediator;
    _commands = commands;
    _uiManager = uiManager;
    _fxManager = fxManager;
}

void PetGrowthLinks::WhenWoken() {
    PageLinks::WhenWoken();
    _mediator->EvolutionEffectCompleted.Add(this, &PetGrowthLinks::Refresh);
    _readyGift->OnGetRewardClicked.Add(this, &PetGrowthLinks::TakeGift);
    _readyToEvolve->OnEvolveClicked.Add(this, &PetGrowthLinks::Evolve);
    _collectButton->OnClick.Add(this, [this] { _mediator->MovePetToCollection(*_pet); });
}

void PetGrowthLinks::ShowPage(SlotViewModel& page) {
    // The handlers move from the former pet to the new one. Left behind, they would refresh for a
    // pet that is off screen, and would double up when its page came back.
    if (_pet) {
        _pet->Evolution().OnPointsChanged.RemoveAll(this);
        _pet->Evolution().OnRewardsChanged.RemoveAll(this);
    }
    _pet = page.PetViewModel().Pet();
    if (_pet) {
        _pet->Evolution().OnPointsChanged.Add(this, &PetGrowthLinks::Refresh);
        _pet->Evolution().OnRewardsChanged.Add(this, &PetGrowthLinks::Refresh);
    }
    Refresh();
}

void PetGrowthLinks::Refresh() {
    // Both are false without a pet, so the price group then stays active, but cannot be pressed
    // and is dimmed to 0.4. A grown pet hides it and shows the banner instead.
    const bool grown = _pet && _pet->IsGrown();
    const bool ready = _pet && _pet->IsReadyToEvolute();
    _readyGift->SetData(_pet);
    _readyToEvolve->SetData(grown ? nullptr : _pet.Get());
    _priceGroup->GetObject().SetActive(!grown);
    _priceGroup->SetInteractable(ready);
    _priceGroup->SetAlpha(ready ? 1 : 0.4f);
    _grownBanner->SetActive(grown);
}

void PetGrowthLinks::TakeGift() {
    // Read before the command runs, so that the effects match the rewards still waiting at the
    // tap.
    const EvolutionRewards gifts = _pet->Evolution().NotRecivedRewards();
    _commands->Execute(*New<GivePetRewardsCommand>(_pet->ID()));
    for (const EvolutionRewardSettings* gift : gifts) {
        for (QuestElement* reward : gift->ExchangeElements)
            _fxManager->CreateRewardFX(*reward, _readyGift->GetObject());
    }
}

void PetGrowthLinks::Evolve(Pet& pet) {
    if (_mediator->CanEvolve(pet)) return _bottomPanel->TryEvolve(true);
    // Without this check, a tap during an evolution that CanEvolve refuses would open the
    // no-currency window.
    if (_mediator->IsEvolving()) return;
    _uiManager->Show(BankWindowType::NoCurrency, pet.Evolution().EvolutionPrice());
    Refresh();
}

DESCRIBE(PetGrowthLinks) {
    type.Field("_bottomPanel", &PetGrowthLinks::_bottomPanel)
        .Field("_priceGroup", &PetGrowthLinks::_priceGroup)
        .Field("_readyToEvolve", &PetGrowthLinks::_readyToEvolve)
        .Field("_readyGift", &PetGrowthLinks::_readyGift)
        .Field("_grownBanner", &PetGrowthLinks::_grownBanner)
        .Field("_collectButton", &PetGrowthLinks::_collectButton);
}

}  // namespace Fernhollow
