/*
 * Switches the wardrobe screen between a pet's page and the editor. Clicking a pet remembers it
 * and shows its page; the editor's show event hides the page, and its hide event brings the
 * remembered pet's page back. A pet without customization data leads to its room on another screen
 * instead. The editor's events are followed only while the screen is enabled, the back button from
 * waking on.
 */
#include "Game/Customizations/CustomizationMediator.h"

#include "Architecture/IOC/Inject.h"
#include "Core/Customizations/Catalogue/PetCustomizationData.h"
#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Slots/Slot.h"
#include "Core/Slots/SlotsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Customizations/CustomizationScrollController.h"
#include "Game/Customizations/Editor/CustomizationPetAndRoomController.h"
#include "Game/Customizations/Gallery/CollectedPetsController.h"
#include "Game/Customizations/Page/CustomizationContainerModelFactory.h"
#include "Game/Pets/Screen/PetsView.h"
#include "Subsystem/Game/GameplayType.h"
#include "Subsystem/Game/IGameStateController.h"
#include "Subsystem/Game/ScreenView.h"

namespace Fernhollow {

using Screen = CustomizationMediator;

void Screen::SetActive(bool active) {
    ScreenView::SetActive(active);
    // Runs for both values, so the screen neither opens nor closes with an old page or editor left
    // up.
    HideAll();
}

void Screen::OnPetClicked(PetCustomizationData& data) {
    // Set first, because hiding the editor below may raise its hide event, whose handler reads
    // this pet.
    _currentPetData = data;
    _customizationPetAndRoomController->GetObject().SetActive(true);
    // A reward may have opened it while nobody was looking.
    _customizationPetAndRoomController->Hide();
    _customizationScrollController->Show(data);
}

void Screen::OnPetClicked(const std::string& petID) {
    if (PetCustomizationData* data = _petsCustomizationsManager->FindData(petID)) return OnPetClicked(*data);
    for (const auto& room : _slotsManager->AllSlots()) {
        // Without the check, an empty ID could match a room whose resident ID is empty too. The
        // search stops at the first match, and an ID found nowhere has no effect.
        if (!petID.empty() && ResidentOf(room) == petID) return OnSlotClicked(*room);
    }
}

void Screen::OnSlotClicked(const Slot& room) {
    _gameStateController->SwitchGame(GameplayType::EXPEDITION, true, nullptr, PetsView::Args{.RoomID = room.ID()});
}

void Screen::WhenWoken() {
    _collectedPetsController->Hide();
    _customizationScrollController->Hide();
    _customizationScrollController->BackClicked.Add(this, &Screen::OnBackClicked);
}

void Screen::WhenEnabled() {
    _customizationPetAndRoomController->OnShow.Add(this, &Screen::HandleCustomizationShow);
    _customizationPetAndRoomController->OnHide.Add(this, &Screen::HandleCustomizationHide);
}

void Screen::WhenDisabled() {
    _customizationPetAndRoomController->OnShow.RemoveAll(this);
    _customizationPetAndRoomController->OnHide.RemoveAll(this);
}

void Screen::HideAll() {
    // Cleared first, so that a hide event from the editor cannot bring the page back.
    _currentPetData = nullptr;
    _customizationScrollController->Hide();
    _customizationPetAndRoomController->GetObject().SetActive(false);
}

void Screen::OnBackClicked() {
    // The pet stays remembered here, so if this raises the hide event the page is shown again;
    // hiding the page last settles it.
    _customizationPetAndRoomController->GetObject().SetActive(false);
    _customizationScrollController->Hide();
}

void Screen::HandleCustomizationShow() {
    _customizationScrollController->Hide();
}

void Screen::HandleCustomizationHide() {
    if (_currentPetData) _customizationScrollController->Show(*_currentPetData);
}

DESCRIBE(CustomizationMediator) {
    type.Field("_collectedPetsController", &Screen::_collectedPetsController)
        .Field("_customizationScrollController", &Screen::_customizationScrollController)
        .Field("_customizationPetAndRoomController", &Screen::_customizationPetAndRoomController);
    type.Inject(&Screen::_gameStateController)
        .Inject(&Screen::_petsCustomizationsManager)
        .Inject(&Screen::_slotsManager);
}

}  // namespace Fernhollow
