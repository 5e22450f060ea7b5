#pragma once

#include "sandbox/Pets/PageLinks.h"

namespace Fernhollow::Engine {
class Button;
class CanvasGroup;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class BottomPanelController;
class FXCollectBonusManager;
class ICommandLocator;
class Pet;
class PetsViewMediator;
class ReadyToEvolveView;
class ReadyToGetRewardView;
class UIManager;

/// Offers the next step of a pet's growing up: its gift, its evolution, and in the end its place in the collection.
class PetGrowthLinks final : public PageLinks {
public:
    void Construct(PetsViewMediator& mediator, ICommandLocator& commands, UIManager& uiManager,
                   FXCollectBonusManager& fxManager);

private:
    friend Description<PetGrowthLinks>;

    void WhenWoken() override;
    void ShowPage(SlotViewModel& page) override;

    void Refresh();
    void TakeGift();
    void Evolve(Pet& pet);

    Weak<BottomPanelController> _bottomPanel;
    /// Around the price button, which knows only whether the price can be paid.
    Weak<CanvasGroup> _priceGroup;
    Weak<ReadyToEvolveView> _readyToEvolve;
    Weak<ReadyToGetRewardView> _readyGift;
    Weak<SceneObject> _grownBanner;
    Weak<Button> _collectButton;

    Weak<PetsViewMediator> _mediator;
    Weak<ICommandLocator> _commands;
    Weak<UIManager> _uiManager;
    Weak<FXCollectBonusManager> _fxManager;
    Ref<Pet> _pet;
};

}  // namespace Fernhollow
