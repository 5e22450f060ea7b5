/*
 * Lists the generated offers as pooled cards and keeps the re-roll button up to date. UpdateData
 * runs on enabling and after each re-roll: it waits a frame, returns the old cards to the pool,
 * spawns new ones and refreshes the button. Clicks on cards leave through the panel's events, and
 * clicks on the re-roll button go to the mediator.
 */
#include "Game/Pets/Offers/PetsPreviewController.h"

#include "Core/Pets/Settings/PetSettings.h"
#include "Core/Pets/Settings/PetsSettings.h"
#include "Engine/Async/Wait.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/Pets/Screen/PetsViewMediator.h"
#include "General/ResourcesUI/Prices/PriceIconLabel.h"
#include "Submodule/PetsGenerator/PetGeneratorSettings.h"
#include "Submodule/PetsInSlots/PetsInSlotsManager.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

void PetsPreviewController::Construct(PetGenerator& petGenerator, PetsInSlotsManager& petsInSlotsManager,
                                      PetsViewMediator& petsViewMediator, PetPreviewView::Pool& pool,
                                      AssetsManager& assetsManager) {
    _petGenerator = petGenerator;
    _petsInSlotsManager = petsInSlotsManager;
    _petsViewMediator = petsViewMediator;
    _pool = pool;
    _assetsManager = assetsManager;
    _generatorSettings = assetsManager.RequireModuleSettings<PetGeneratorSettings>();
}

void PetsPreviewController::WhenEnabled() {
    _petGenerator->OnPetsRerolled.Add(this, &PetsPreviewController::UpdateData);
    _reRollBtn->OnClick.Add(this, &PetsPreviewController::HandleReRollClick);
    UpdateData();
}

void PetsPreviewController::WhenDisabled() {
    _petGenerator->OnPetsRerolled.RemoveAll(this);
    _reRollBtn->OnClick.RemoveAll(this);
    ClearViews();
}

Routine PetsPreviewController::UpdateData() {
    co_await NextFrame();
    // Clearing comes after the wait, so two calls in the same frame do not leave two sets of
    // cards: the later one to resume removes what the earlier one added.
    ClearViews();
    const PetGenerator::Offers offers = _petGenerator->GeneratedPets();
    const bool hasPets = !_petsInSlotsManager->PetsInSlots().empty();
    // At most one of the two texts shows, and neither does while there are offers.
    _endDescription->SetActive(offers.empty() && !hasPets);
    _levelUpFirstDescription->SetActive(offers.empty() && hasPets);
    for (const GeneratedPetData& offer : offers) AddView(offer);
    UpdateReRoll();
}

void PetsPreviewController::AddView(const GeneratedPetData& data) {
    const PetSettings* pet = _assetsManager->RequireModuleSettings<PetsSettings>().GetSettingsByID(data.PetID);
    // An offer whose pet has no settings gets no card; the others are still added.
    if (!pet) return;
    // The callbacks hold the panel weakly, so a card that keeps them does not keep the panel
    // alive.
    const Weak<PetsPreviewController> self = this;
    const PetPreviewView::Callbacks callbacks{.Buy = [self](auto offer) { self->OnPetBuyClicked(offer); },
                                              .Click = [self](auto petID) { self->OnPetClicked(petID); }};
    _views.emplace_back(_pool->Spawn(*_container, data, _assetsManager->LoadAssetSync(pet->Preview), callbacks));
}

void PetsPreviewController::ClearViews() {
    // The exchange empties the list before the loop, so a repeated call finds nothing to despawn.
    // Cards that are already gone are skipped, as is the whole return when the pool is gone.
    for (PetPreviewView* view : std::exchange(_views, {})) {
        if (view && _pool) _pool->Despawn(*view);
    }
}

void PetsPreviewController::UpdateReRoll() {
    const bool canReRoll = _petGenerator->CanReRoll();
    const Color color = canReRoll ? _reRollBtn->NormalColor() : _reRollBtn->DisabledColor();
    _reRollPrice->Set(*_generatorSettings->ReRollPrice);
    // The label is given just the alpha of the button's colour, while the icon takes the whole
    // colour.
    _reRollPrice->SetAlphaColor(color.a);
    _reRollIcon->SetColor(color);
    _reRollBtn->SetInteractable(canReRoll);
}

void PetsPreviewController::HandleReRollClick() {
    // Only the price is passed on here. The cards change later, when OnPetsRerolled leads back to
    // UpdateData.
    _petsViewMediator->HandleReRollPetsClick(*_generatorSettings->ReRollPrice);
}

DESCRIBE(PetsPreviewController) {
    using Panel = PetsPreviewController;
    type.Field("_container", &Panel::_container)
        .Field("_endDescription", &Panel::_endDescription)
        .Field("_levelUpFirstDescription", &Panel::_levelUpFirstDescription)
        .Field("_reRollBtn", &Panel::_reRollBtn)
        .Field("_reRollPrice", &Panel::_reRollPrice)
        .Field("_reRollIcon", &Panel::_reRollIcon);
}

}  // namespace Fernhollow
