#pragma once

#include "sandbox/Pets/PageLinks.h"

namespace Fernhollow::Engine {
class Button;
class Toggle;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class PetBuyPopupModelFactory;
class PetGenerator;
class PetsPreviewController;
class PetsView;
class PetsViewMediator;
class UIManager;
class UnlockedSlotView;

struct GeneratedPetData;

/// Shows the pets on offer, by itself in an empty room and at a button's tap elsewhere, and adopts the chosen one.
/// The offers and the prestige panel take turns: opening either closes the other.
class AdoptionLinks final : public PageLinks {
public:
    void Construct(PetsViewMediator& mediator, PetGenerator& generator, PetBuyPopupModelFactory& popupModels,
                   UIManager& uiManager);

private:
    friend Description<AdoptionLinks>;

    void WhenWoken() override;
    void ShowPage(SlotViewModel& page) override;

    void ShowOffers(bool shown);
    void HandlePrestigeToggled(bool shown);
    void Introduce(const std::string& petID);
    void Adopt(const GeneratedPetData& offer);

    Weak<PetsView> _screen;
    Weak<PetsPreviewController> _offers;
    Weak<Button> _offersButton;
    Weak<UnlockedSlotView> _vacancy;
    Weak<Toggle> _prestigeToggle;

    Weak<PetsViewMediator> _mediator;
    Weak<PetGenerator> _generator;
    Weak<PetBuyPopupModelFactory> _popupModels;
    Weak<UIManager> _uiManager;
    bool _offersShown = false;
};

}  // namespace Fernhollow
