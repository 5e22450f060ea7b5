/*
 * Passes the pet of the shown page to the panels around it. ShowPage stores the pet in _pet and
 * updates each panel, and ShowDetails opens or closes the demands list, which draws its rows from
 * a pool.
 */
#include "sandbox/Pets/PetCareLinks.h"

#include "Core/Pets/Model/Pet.h"
#include "Core/Pets/States/MagicalTimerModel.h"
#include "Core/Pets/States/MagicalTimerView.h"
#include "Core/Pets/States/PetsMagicalStateManager.h"
#include "Core/Pets/States/PetsSleepStateManager.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/Pets/HUD/DemandsPanelView.h"
#include "Game/Pets/HUD/TopPanelController.h"
#include "Game/Pets/Pages/PetViewModel.h"
#include "Game/Pets/Pages/SlotViewModel.h"
#include "Game/Pets/Wishes/PetQuestController.h"

namespace Fernhollow {

void PetCareLinks::Construct(PetDemandView::Pool& demandPool, Factory<MagicalTimerModel>& timerFactory) {
    _demandPool = demandPool;
    _timerModel = timerFactory.Create();
}

void PetCareLinks::WhenWoken() {
    PageLinks::WhenWoken();
    _detailsButton->OnClick.Add(this, [this] { ShowDetails(!_detailsShown); });
}

void PetCareLinks::ShowPage(SlotViewModel& page) {
    _pet = page.PetViewModel().Pet();
    _topPanel->SetData(_pet, page.PetViewModel().PetInteractionModel());
    const std::initializer_list<Component*> petOnly = {_wishes, _magicalTimer, _detailsButton};
    // In an empty room _pet is null, so these panels are switched off, and with the button gone a
    // tap cannot open the details without a pet.
    for (const Component* panel : petOnly) panel->GetObject().SetActive(_pet != nullptr);
    _wishes->SetData(_pet);
    _timerModel->SetPet(_pet);
    _magicalTimer->SetModel(_pet ? _timerModel.Get() : nullptr);
    // A new page starts with its details closed, since the rows spawned so far belong to the
    // former pet.
    ShowDetails(false);
}

void PetCareLinks::ShowDetails(bool shown) {
    _detailsShown = shown;
    _details->SetData(shown ? _pet.Get() : nullptr);
    if (!shown) return;
    // Closing leaves the old rows spawned, so they go back to the pool here, on the next opening.
    // The exchange empties _demandViews first, so no row is returned twice.
    for (PetDemandView* view : std::exchange(_demandViews, {})) _demandPool->Despawn(*view);
    for (PetDemand* demand : _pet->Demands()) _demandViews.emplace_back(_demandPool->Spawn(*_demandsRoot, *demand));
}

DESCRIBE(PetCareLinks) {
    type.Field("_topPanel", &PetCareLinks::_topPanel)
        .Field("_wishes", &PetCareLinks::_wishes)
        .Field("_magicalTimer", &PetCareLinks::_magicalTimer)
        .Field("_detailsButton", &PetCareLinks::_detailsButton)
        .Field("_details", &PetCareLinks::_details)
        .Field("_demandsRoot", &PetCareLinks::_demandsRoot);
}

}  // namespace Fernhollow
