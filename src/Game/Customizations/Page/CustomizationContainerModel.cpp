/*
 * Keeps a room model and a pet model in step with the items put on and taken off through the
 * managers. The constructor picks a text and subscribes for whichever of the two models exists.
 * Each event for a matching ID is then written into that model's slot. `Dispose` ends the
 * subscriptions and disposes the pet model.
 */
#include "Game/Customizations/Page/CustomizationContainerModel.h"

#include "Architecture/RandomUtilities/RandomUtils.h"
#include "Core/AnimationStateMachine/IStateMachine.h"
#include "Core/Customizations/Catalogue/CustomizationItem.h"
#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Customizations/RoomsCustomizationsManager.h"
#include "Core/Pets/Interaction/IPetInteractionModel.h"
#include "Core/Pets/Settings/PetStates.h"

namespace Fernhollow {

CustomizationContainerModel::CustomizationContainerModel(Parts parts, RoomsCustomizationsManager& rooms,
                                                         PetsCustomizationsManager& pets)
    : RoomModel(parts.room),
      PetModel(parts.pet),
      _petTexts(std::move(parts.texts)),
      _roomsCustomizationsManager(rooms),
      _petsCustomizationsManager(pets) {
    SetText();
    if (RoomModel) Follow(rooms, *RoomModel);
    if (!PetModel) return;
    Follow(pets, *PetModel);
    // Each interaction with the pet draws a new text.
    if (auto* touches = PetModel->PetInteractionModel())
        touches->OnInteraction.Add(this, &CustomizationContainerModel::SetText);
}

int CustomizationContainerModel::Prestige() const {
    // A missing half counts as 0: a room with 3 and a pet with 4 give 7, the room alone 3.
    return (RoomModel ? RoomModel->Prestige() : 0) + (PetModel ? PetModel->Prestige() : 0);
}

void CustomizationContainerModel::Cheer() const {
    if (PetModel && PetModel->StateMachine()) PetModel->StateMachine()->SetState(PetStates::HappyAction);
}

void CustomizationContainerModel::Dispose() {
    // Both managers are cleared, whichever of them the constructor followed.
    StopFollowing(*_roomsCustomizationsManager);
    StopFollowing(*_petsCustomizationsManager);
    if (!PetModel) return;
    if (auto* touches = PetModel->PetInteractionModel()) touches->OnInteraction.RemoveAll(this);
    PetModel->Dispose();
}

template <class Model>
void CustomizationContainerModel::Follow(CustomizationsManager& manager, Model& model) {
    // The handlers keep a plain reference to the model, which `RoomModel` or `PetModel` holds for
    // as long as this object lives.
    manager.ItemEquipped.Add(
        this, [this, &model](const std::string& id, const MultiEnum& slot, CustomizationItem& item, const auto&, bool) {
            // The event names its wearer, and items for other pets or rooms are skipped.
            if (id != model.ID()) return;
            model.SetSlotItem(slot, &item, false);
            // A new item in the room pleases the pet too, as `Cheer` looks only at the pet.
            Cheer();
        });
    manager.ItemUnequipped.Add(this, [&model](const std::string& id, const MultiEnum& slot) {
        // Null empties the slot, and the pet doesn't cheer for it.
        if (id == model.ID()) model.SetSlotItem(slot, nullptr, false);
    });
}

void CustomizationContainerModel::StopFollowing(CustomizationsManager& manager) {
    manager.ItemEquipped.RemoveAll(this);
    manager.ItemUnequipped.RemoveAll(this);
}

void CustomizationContainerModel::SetText() {
    // Without texts `_text` stays empty, but the change is still announced.
    if (!_petTexts.empty()) _text = RandomUtils::ChoiceRandom(_petTexts);
    OnChange();
}

}  // namespace Fernhollow
