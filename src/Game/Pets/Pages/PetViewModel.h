#pragma once

#include "Core/Pets/IPetViewModel.h"
#include "Engine/Injection/Factory.h"
#include "Engine/Object/Event.h"
#include "Engine/Object/IDisposable.h"

namespace Fernhollow {

class Pet;
class PetInSlot;
class PetInteractionModel;
class SkeletonSkinModel;

/// The pet that lives in one room of the pets screen: its animation, its answer to touches, and what it wears.
class PetViewModel final : public IPetViewModel, public IDisposable {
public:
    using InteractionFactory = Factory<Fernhollow::PetInteractionModel, IStateMachine&>;
    using SkinFactory = Factory<Fernhollow::SkeletonSkinModel, std::string>;

    PetViewModel(InteractionFactory& interactionFactory, SkinFactory& skinFactory);

    void SetPet(PetInSlot* petInSlot);
    Fernhollow::Pet* Pet() const;

    IStateMachine* StateMachine() const override { return _stateMachine; }
    ISkeletonSkinModel* SkeletonSkinModel() override;
    IPetInteractionModel* PetInteractionModel() const override { return _interactionModel; }
    ICustomizationSlotsModel* CustomizationSlotsModel() const override { return nullptr; }
    const ReferencedAsset<SceneObject>& ViewModelTemplateRef() const override { return _viewTemplateRef; }
    /// Empty without a pet.
    std::string ID() const override;
    void Dispose() override;

    /// Another pet, or another look.
    Event<> OnChanged;

private:
    void LeavePet();
    void TakeLevelLook();
    void HandleEvolutionChanged();
    void HandleStateChanged();

    Ref<IStateMachine> _stateMachine;
    Ref<IPetInteractionModel> _interactionModel;
    SkinFactory& _skinFactory;
    Ref<Fernhollow::SkeletonSkinModel> _skinModel;
    ReferencedAsset<SceneObject> _viewTemplateRef;
    Ref<PetInSlot> _petInSlot;
};

}  // namespace Fernhollow
