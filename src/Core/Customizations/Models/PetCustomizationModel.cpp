/*
 * Builds a pet's displayed state from its collection data, its optional evolution stage and what
 * it has equipped, then keeps the slots and the prestige in step as items are put on. It also
 * listens to the state machine from construction until Dispose, to turn the begin state into the
 * happy idle one.
 */
#include "Core/Customizations/Models/PetCustomizationModel.h"

#include "Core/Customizations/Catalogue/PetCustomizationData.h"
#include "Core/Customizations/Models/CustomizationSlotsModel.h"
#include "Core/Pets/Interaction/IPetInteractionModel.h"
#include "Core/Pets/Model/PetEvolutionLevel.h"
#include "Core/Pets/Settings/PetStates.h"

namespace Fernhollow {

PetCustomizationModel::PetCustomizationModel(const PetCustomizationData& data, const PetEvolutionLevel* stage,
                                             const ItemsBySlot& equipped, IStateMachine& stateMachine,
                                             IPetInteractionModel* interactionModel,
                                             ICustomizationSlotsModel& slotsModel)
    : _id(data.PetID()),
      _templateRef(stage ? stage->ViewTemplateRef() : data.ViewTemplateRef),
      _stateMachine(stateMachine),
      _interactionModel(interactionModel),
      _slotsModel(slotsModel),
      _slots(MakePetSlots(data.Slots(), equipped)),
      _outfit(data.Prestige(), equipped) {
    const IStateMachine::States animations = stage ? StatesOf(stage->AnimationSettings()) : data.AnimationStates;
    // With no animations listed, the machine keeps the states it came with.
    if (!animations.empty()) stateMachine.SetStates(animations);
    stateMachine.OnStateChanged.Add(this, &PetCustomizationModel::HandleStateChanged);
}

void PetCustomizationModel::SetSlotItem(const MultiEnum& slotID, CustomizationItem* item, bool) {
    IPetSlotModel* slot = _slots.ValueOr(slotID);
    // A slot the pet lacks changes neither prestige nor looks, and raises no event.
    if (!slot) return;
    slot->SetItem(SettingsOf<PetItemSettings>(item));
    _outfit.Set(slotID, item);
    OnSkinChanged();
}

void PetCustomizationModel::Dispose() {
    // Pairs with the Add in the constructor; the machine is shared and may outlive this model.
    _stateMachine->OnStateChanged.Remove(this, &PetCustomizationModel::HandleStateChanged);
}

void PetCustomizationModel::HandleStateChanged() {
    if (_stateMachine->State() == PetStates::Begin) _stateMachine->SetState(PetStates::HappyIdle);
}

}  // namespace Fernhollow
