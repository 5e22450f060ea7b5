#pragma once

#include "Core/Customizations/Models/Outfit.h"
#include "Core/Customizations/Skins/ISkeletonSkinModel.h"
#include "Core/Pets/IPetViewModel.h"
#include "Engine/Object/IDisposable.h"

namespace Fernhollow {

class PetCustomizationData;
class PetEvolutionLevel;

/// A pet on the wardrobe's screens.
class IPetCustomizationModel : public IPetViewModel, public ISkeletonSkinModel, public virtual IDisposable {
public:
    /// Counts what is being tried on in place of what is equipped.
    virtual int Prestige() const = 0;
};

/// It does not follow the manager: its screen tells it what is put on.
class PetCustomizationModel final : public IPetCustomizationModel {
public:
    /// `stage` is the living pet's current evolution level. A pet that has grown up has left its room and has none:
    /// it then looks as its collection entry says.
    PetCustomizationModel(const PetCustomizationData& data, const PetEvolutionLevel* stage, const ItemsBySlot& equipped,
                          IStateMachine& stateMachine, IPetInteractionModel* interactionModel,
                          ICustomizationSlotsModel& slotsModel);

    int Prestige() const override { return _outfit.Prestige(); }
    IStateMachine* StateMachine() const override { return _stateMachine; }
    ISkeletonSkinModel* SkeletonSkinModel() override { return this; }
    IPetInteractionModel* PetInteractionModel() const override { return _interactionModel; }
    ICustomizationSlotsModel* CustomizationSlotsModel() const override { return _slotsModel; }
    const ReferencedAsset<SceneObject>& ViewModelTemplateRef() const override { return _templateRef; }
    std::string ID() const override { return _id; }

    const PetSlots& Slots() const override { return _slots; }
    void SetSlotItem(const MultiEnum& slotID, CustomizationItem* item, bool fitting) override;
    void Dispose() override;

private:
    void HandleStateChanged();

    std::string _id;
    ReferencedAsset<SceneObject> _templateRef;
    Ref<IStateMachine> _stateMachine;
    Ref<IPetInteractionModel> _interactionModel;
    Ref<ICustomizationSlotsModel> _slotsModel;
    PetSlots _slots;
    Outfit _outfit;
};

}  // namespace Fernhollow
