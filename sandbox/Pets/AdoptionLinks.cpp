/*
 * Drives the pet offers on the pets screen. ShowPage opens or closes them for each new page, the
 * button flips them, and ShowOffers records the state in _offersShown, which the other handlers
 * read. A tapped offer goes through the buy window to Adopt, while its buy button goes there at
 * once.
 */
#include "sandbox/Pets/AdoptionLinks.h"

#include "Core/Slots/Slot.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Engine/Widgets/Controls/Toggle.h"
#include "Game/Pets/HUD/SlotBanners.h"
#include "Game/Pets/Offers/PetBuyPopupModelFactory.h"
#include "Game/Pets/Offers/PetsPreviewController.h"
#include "Game/Pets/Pages/PetViewModel.h"
#include "Game/Pets/Pages/SlotViewModel.h"
#include "Game/Pets/Screen/PetsView.h"
#include "Game/Pets/Screen/PetsViewMediator.h"
#include "Subsystem/UI/PetsWindowType.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

void AdoptionLinks::Construct(PetsViewMediator& mediator, PetGenerator& generator, PetBuyPopupModelFactory& popupModels,
                              UIManager& uiManager) {
    _mediator = mediator;
    _generator = generator;
    _popupModels = popupModels;
    _uiManager = uiManager;
}

void AdoptionLinks::WhenWoken() {
    PageLinks::WhenWoken();
    _offersButton->OnClick.Add(this, [this] { ShowOffers(!_offersShown); });
    _offers->OnPetClicked.Add(this, &AdoptionLinks::Introduce);
    _offers->OnPetBuyClicked.Add(this, &AdoptionLinks::Adopt);
    _prestigeToggle->OnValueChanged.Add(this, &AdoptionLinks::HandlePrestigeToggled);
}

void AdoptionLinks::ShowPage(SlotViewModel& page) {
    const Pet* pet = page.PetViewModel().Pet();
    _vacancy->SetData(page.Slot(), pet);
    // Only an unlocked room without a pet opens the offers by itself; a locked or occupied one
    // closes them, even if the button had opened them.
    ShowOffers(!pet && page.Slot().Unlocked());
}

void AdoptionLinks::ShowOffers(bool shown) {
    _offersShown = shown;
    // If this raises OnValueChanged, HandlePrestigeToggled gets false and does nothing, so the two
    // cannot call each other in a loop.
    if (shown) _prestigeToggle->SetIsOn(false);
    shown ? _offers->Show() : _offers->Hide();
}

void AdoptionLinks::HandlePrestigeToggled(bool shown) {
    if (shown && _offersShown) ShowOffers(false);
}

void AdoptionLinks::Introduce(const std::string& petID) {
    // The offer is looked up again by its ID once the player confirms, as the list may have
    // changed while the window was open. If it is gone, the window closes and nothing is bought.
    const auto adopt = [self = Weak<AdoptionLinks>(this), petID] {
        self->_uiManager->Hide(PetsWindowType::BuyPetWindow);
        for (const GeneratedPetData& offer : self->_generator->GeneratedPets()) {
            if (offer.PetID == petID) return self->Adopt(offer);
        }
    };
    _uiManager->Show(PetsWindowType::BuyPetWindow, _popupModels->Create(petID, nullptr, adopt));
}

void AdoptionLinks::Adopt(const GeneratedPetData& offer) {
    if (_mediator->TryBuyPet(offer)) _screen->SetParam(PetsView::Args{.PetID = offer.PetID}, true);
}

DESCRIBE(AdoptionLinks) {
    type.Field("_screen", &AdoptionLinks::_screen)
        .Field("_offers", &AdoptionLinks::_offers)
        .Field("_offersButton", &AdoptionLinks::_offersButton)
        .Field("_vacancy", &AdoptionLinks::_vacancy)
        .Field("_prestigeToggle", &AdoptionLinks::_prestigeToggle);
}

}  // namespace Fernhollow
