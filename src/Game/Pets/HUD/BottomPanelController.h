#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Pets/HUD/BuyEvolutionButtonModel.h"
#include "Submodule/PetViews/Speech/PetTextsModel.h"

namespace Fernhollow::Engine {
class Label;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class BuyEvolutionButton;
class EvolutionVfxController;
class FXCollectBonusManager;
class LockedSlotView;
class Pet;
class PetTextsView;
class PetsViewMediator;
class RewardHolderView;
class Slot;

/// The plate under the pet: its name and step, what the next evolution costs and brings, or what it has to say.
class BottomPanelController final : public Component {
public:
    void Construct(BuyEvolutionButtonModel::Factory& buttonFactory, PetsViewMediator& mediator,
                   FXCollectBonusManager& fxManager, PetTextsModel::Factory& textsFactory);

    void SetData(Slot& room, Pet* pet, IPetInteractionModel* interactionModel);
    /// With the animation, the rewards fly to their counters.
    void TryEvolve(bool withAnimation);

private:
    friend Description<BottomPanelController>;

    void WhenDisabled() override { Follow(nullptr); }
    void WhenDestroyed() override;

    void Follow(Pet* pet);
    void UpdatePanels();
    void UpdateInfoPanel();
    void UpdatePriceButton();
    void UpdateSpeechPanel();

    Weak<LockedSlotView> _lockedSlotView;
    Weak<EvolutionVfxController> _evolutionVfxController;
    Weak<BuyEvolutionButton> _buyEvolutionButton;
    Weak<RewardHolderView> _rewardView;
    Weak<Label> _caption;
    Weak<SceneObject> _petInfoPanel;
    Weak<PetTextsView> _petTextsView;

    Weak<BuyEvolutionButtonModel::Factory> _buttonFactory;
    Weak<PetsViewMediator> _mediator;
    Weak<FXCollectBonusManager> _fxManager;
    Weak<PetTextsModel::Factory> _textsFactory;

    Ref<PetTextsModel> _textsModel;
    Ref<Pet> _pet;
    Ref<IPetInteractionModel> _interactionModel;
};

}  // namespace Fernhollow
