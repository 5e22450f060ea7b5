#pragma once

#include "Engine/Object/Event.h"
#include "Engine/Scene/Component.h"

namespace Fernhollow {

class BottomPanelController;
class Pet;
class PetsInSlotsManager;
class PetsManager;
class PetsViewMediator;
class RecycleScrollerSnap;
class SlotViewModel;
class SlotsViewModel;

/// Keeps the panels over the pets screen on the room of the current page.
class PetHUDController final : public Component {
public:
    void Construct(PetsManager& petsManager, PetsInSlotsManager& petsInSlotsManager, PetsViewMediator& mediator);

    void SetSlotsViewModel(SlotsViewModel* slotsViewModel);
    /// Shows the current page again.
    void UpdateData();
    /// No rewards fly.
    void TryEvolve();

    /// For the panels that the HUD does not feed itself.
    Event<SlotViewModel&> OnPageShown;

private:
    friend Description<PetHUDController>;

    void WhenEnabled() override;
    void WhenDisabled() override;

    void HandlePetEvolved(Pet& pet);

    Weak<RecycleScrollerSnap> _scroller;
    Weak<BottomPanelController> _bottomPanel;

    Weak<PetsManager> _petsManager;
    Weak<PetsInSlotsManager> _petsInSlotsManager;
    Weak<PetsViewMediator> _mediator;
    Ref<SlotsViewModel> _slotsViewModel;
    Ref<Pet> _currentPet;
};

}  // namespace Fernhollow
