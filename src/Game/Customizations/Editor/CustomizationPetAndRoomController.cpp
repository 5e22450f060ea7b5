/*
 * Runs the editor from a button click through slot choice and trying on to applying. A click
 * builds a room model and a pet model for the stored IDs, shows them and listens for slot choices,
 * and a chosen slot opens the item list. The list reports each try-on back, and the handlers here
 * put it on the matching model and decide whether the apply button shows. Either model may be
 * null, and both are replaced at each opening, so their listeners must be removed before that.
 * Rewards and gameplay changes drive the same steps from outside.
 */
#include "Game/Customizations/Editor/CustomizationPetAndRoomController.h"

#include "Architecture/IOC/Inject.h"
#include "Architecture/Logger/Log.h"
#include "Architecture/Patterns/MultiEnum.h"
#include "Core/Customizations/Catalogue/CustomizationItem.h"
#include "Core/Customizations/Catalogue/CustomizationsSettings.h"
#include "Core/Customizations/Catalogue/PetCustomizationData.h"
#include "Core/Customizations/Models/CustomizationSlotsModel.h"
#include "Core/Customizations/Models/PetCustomizationModelFactory.h"
#include "Core/Customizations/Models/RoomCustomizationModelFactory.h"
#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Customizations/Rewards/CustomizationQuestElements.h"
#include "Core/Customizations/RoomsCustomizationsManager.h"
#include "Core/Slots/Slot.h"
#include "Core/Slots/SlotsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Customizations/Page/CustomizationContainerView.h"
#include "Game/Customizations/Selection/ItemsSelectionController.h"
#include "Game/Rewards/RewardsManager.h"
#include "General/Quests/QuestElement.h"
#include "Submodule/PetViews/Slots/CustomizationItemButtonBadge.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Game/IGameStateController.h"

namespace Fernhollow {

namespace {

using Editor = CustomizationPetAndRoomController;

/// The slot that the rewarded item fits, when the reward is an item of this catalogue.
template <class Element, class Entries>
std::optional<MultiEnum> SlotTypeOf(const QuestElement& reward, const Entries& catalogue) {
    // A reward of another kind casts to null, which matches no entry, so the result is empty.
    const auto* element = reward.As<Element>();
    for (const auto& entry : catalogue) {
        if (element && entry.Settings->ID == element->itemID) return entry.Type;
    }
    return std::nullopt;
}

}  // namespace

void Editor::Construct(AssetsManager& assetsManager) {
    _settings = assetsManager.GetModuleSettings<CustomizationsSettings>();
}

// Stores the IDs and refreshes the badge only. Models that are already open keep their page until
// the editor is opened again.
void Editor::SetData(const std::string& roomID, const std::string& petID) {
    using enum TrackingTargetDefinition::TrackingType;
    _roomID = roomID;
    _petID = petID;
    std::vector<TrackingTargetDefinition> targets;
    // The room needs only a non-empty ID, while the pet must be found by its manager. With
    // neither, the badge gets an empty list.
    if (!roomID.empty()) targets.push_back({.Type = ROOM, .HandlerId = roomID});
    if (_petsCustomizationsManager->FindData(petID)) targets.push_back({.Type = PET, .HandlerId = petID});
    _customizationBtnBadge->Initialize(CustomizationItemButtonBadge::LabelType::DEFAULT, std::move(targets));
}

// The models stay in their fields until the next opening; only the listeners on them are removed.
void Editor::Hide() {
    _itemsSelectionController->Hide();
    SetOpen(false);
    _customizationView->Clear();
    StopFollowingSlots();
}

void Editor::WhenWoken() {
    // Starts from the closed state. The models are still null here, which `StopFollowingSlots`
    // allows.
    Hide();
    _rewardsManager->OnRewardsRecived.Add(this, &Editor::HandleRewards);
    _customizationBtn->OnClick.Add(this, &Editor::HandleCustomizationButtonClick);
    _backButton->OnClick.Add(this, &Editor::HandleBack);
    // The click goes straight to the item list, not through a handler of the editor.
    _applyButton->OnClick.Add(_itemsSelectionController, &ItemsSelectionController::Apply);
    _itemsSelectionController->RoomItemFitting.Add(this, &Editor::HandleRoomItemFitting);
    _itemsSelectionController->RoomItemFittingCancel.Add(this, &Editor::HandleRoomItemFittingCancel);
    _itemsSelectionController->PetItemFitting.Add(this, &Editor::HandlePetItemFitting);
    _itemsSelectionController->PetItemFittingCancel.Add(this, &Editor::HandlePetItemFittingCancel);
}

void Editor::WhenEnabled() {
    _gameStateController->OnGameplayChanged.Add(this, &Editor::HandleGameplayChanged);
}

void Editor::WhenDisabled() {
    // Pairs with `WhenEnabled`, so switching on again does not leave the handler added twice. The
    // subscriptions made in `WhenWoken` are not touched.
    _gameStateController->OnGameplayChanged.RemoveAll(this);
    StopFollowingSlots();
    _customizationView->Clear();
}

// Also called by `HandleRewards`, when the editor may already be open, so it first undoes the
// earlier opening.
void Editor::HandleCustomizationButtonClick() {
    _itemsSelectionController->Hide();
    // Must come before the models are replaced, because the old listeners are reached through the
    // same two fields.
    StopFollowingSlots();
    _roomCustomizationModel = _roomFactory->Create(_slotsManager->FindSlot(_roomID));
    // Without a pet ID the model is null, and the pet's slots are then not followed below.
    _petCustomizationModel = _petID.empty() ? nullptr : _petFactory->Create(_petID);
    SetOpen(true);
    _customizationView->Show(_roomCustomizationModel, _petCustomizationModel);

    const auto follow = [this](ICustomizationSlotsModel& slots, void (Editor::*handler)(const MultiEnum&)) {
        slots.SetActive(true);
        slots.OnSlotSelected.Add(this, handler);
    };
    if (_roomCustomizationModel)
        follow(*_roomCustomizationModel->CustomizationSlotsModel(), &Editor::HandleOnRoomSlotSelected);
    if (_petCustomizationModel)
        follow(*_petCustomizationModel->CustomizationSlotsModel(), &Editor::HandleOnPetSlotSelected);
    // Raised last, so listeners find the view filled and the slots already followed.
    OnShow();
}

// Needs the room model made at opening. The room is looked up again by ID, and if it is gone the
// error is logged and the item list is left as it was.
void Editor::HandleOnRoomSlotSelected(const MultiEnum& slotType) {
    const Slot* room = _slotsManager->FindSlot(_roomCustomizationModel->ID());
    if (!room) return Log::Error("slot is null, id: " + _roomCustomizationModel->ID());
    _itemsSelectionController->ShowRoomItems(*room, slotType);
}

// Needs a pet model: it is called either by that model's own slots or by `HandleRewards` after
// opening.
void Editor::HandleOnPetSlotSelected(const MultiEnum& slotType) {
    const PetCustomizationData* pet = _petsCustomizationsManager->FindData(_petCustomizationModel->ID());
    if (!pet) return Log::Error("pet is null, id: " + _petCustomizationModel->ID());
    _itemsSelectionController->ShowPetItems(*pet, slotType);
}

// The `true` marks the item as being tried on, where the cancel handler passes `false`. What is
// equipped is only read here, for the comparison.
void Editor::HandleRoomItemFitting(const std::string& roomID, const MultiEnum& slotType, CustomizationItem* item) {
    _roomCustomizationModel->SetSlotItem(slotType, item, true);
    OfferApply(item, _roomsCustomizationsManager->GetEquippedItem(roomID, slotType));
}

// Reads the equipped item anew, so nothing has to be remembered from before the try-on.
void Editor::HandleRoomItemFittingCancel(const std::string& roomID, const MultiEnum& slotType) {
    _roomCustomizationModel->SetSlotItem(slotType, _roomsCustomizationsManager->GetEquippedItem(roomID, slotType),
                                         false);
    _applyButton->GetObject().SetActive(false);
}

void Editor::HandlePetItemFitting(const std::string& petID, const MultiEnum& slotType, CustomizationItem* item) {
    _petCustomizationModel->SetSlotItem(slotType, item, true);
    OfferApply(item, _petsCustomizationsManager->GetEquippedItem(petID, slotType));
}

// Once the equipped item is back on the model there is nothing to apply, so the button goes
// without a comparison.
void Editor::HandlePetItemFittingCancel(const std::string& petID, const MultiEnum& slotType) {
    _petCustomizationModel->SetSlotItem(slotType, _petsCustomizationsManager->GetEquippedItem(petID, slotType), false);
    _applyButton->GetObject().SetActive(false);
}

void Editor::HandleBack() {
    // Closing comes before the event, so listeners find the editor already shut.
    Hide();
    OnHide();
}

void Editor::HandleGameplayChanged() {
    // Must come before `HandleBack`, which drops what is being tried on. `OnHide` is raised even
    // if the editor was closed.
    _itemsSelectionController->Apply();
    HandleBack();
}

void Editor::HandleRewards(const QuestElements& rewards) {
    // With nothing to put it on, a reward is simply owned.
    if (!_settings->FindRoom(_roomID) || !_slotsManager->FindSlot(_roomID)) return;
    for (const auto& reward : rewards) {
        if (const auto slotType = SlotTypeOf<RoomCustomizationQuestElement>(*reward, _settings->RoomItems())) {
            // Opening comes first, because the slot handler reads the room model that it creates.
            HandleCustomizationButtonClick();
            return HandleOnRoomSlotSelected(*slotType);
        }
        const auto slotType = SlotTypeOf<PetCustomizationQuestElement>(*reward, _settings->PetItems());
        // The model made here only tests that this pet can have one; opening makes its own.
        if (!slotType || _petID.empty() || !_petFactory->Create(_petID)) continue;
        HandleCustomizationButtonClick();
        HandleOnPetSlotSelected(*slotType);
    }
}

// The entry button is the opposite of the rest. The apply button starts hidden in both states,
// until a try-on calls for it.
void Editor::SetOpen(bool open) {
    _customizationView->GetObject().SetActive(open);
    _itemsSelectionController->GetObject().SetActive(open);
    _backButton->GetObject().SetActive(open);
    _applyButton->GetObject().SetActive(false);
    _customizationBtn->GetObject().SetActive(!open);
}

// Compares IDs, not pointers, and a null item counts as an empty ID. Trying a hat on a bare slot
// shows the button; trying the hat already worn, or nothing on a bare slot, hides it.
void Editor::OfferApply(const CustomizationItem* tried, const CustomizationItem* equipped) const {
    _applyButton->GetObject().SetActive((tried ? tried->ID : "") != (equipped ? equipped->ID : ""));
}

void Editor::StopFollowingSlots() {
    if (_roomCustomizationModel) _roomCustomizationModel->CustomizationSlotsModel()->OnSlotSelected.RemoveAll(this);
    if (_petCustomizationModel) _petCustomizationModel->CustomizationSlotsModel()->OnSlotSelected.RemoveAll(this);
}

// Widgets are bound by field name and services are injected. `_settings` is in neither group
// because `Construct` fills it.
DESCRIBE(CustomizationPetAndRoomController) {
    type.Field("_customizationBtn", &Editor::_customizationBtn)
        .Field("_backButton", &Editor::_backButton)
        .Field("_applyButton", &Editor::_applyButton)
        .Field("_customizationBtnBadge", &Editor::_customizationBtnBadge)
        .Field("_customizationView", &Editor::_customizationView)
        .Field("_itemsSelectionController", &Editor::_itemsSelectionController);
    type.Inject(&Editor::_petFactory).Inject(&Editor::_roomFactory).Inject(&Editor::_slotsManager);
    type.Inject(&Editor::_petsCustomizationsManager).Inject(&Editor::_roomsCustomizationsManager);
    type.Inject(&Editor::_gameStateController).Inject(&Editor::_rewardsManager);
}

}  // namespace Fernhollow
