/*
 * Declares the panel that lists the pets on offer and raises an event when a card is clicked or
 * its buy button pressed. Its cards are on loan from the pool until the next refresh or until the
 * panel is disabled.
 */
#pragma once

#include "Engine/Async/Task.h"
#include "Game/Pets/HUD/BannerView.h"
#include "Game/Pets/Offers/PetPreviewView.h"

namespace Fernhollow::Engine {
class Image;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class AssetsManager;
class PetGeneratorSettings;
class PetsInSlotsManager;
class PetsViewMediator;

/// The panel of the pets that are on offer. It only reports the player's choice.
class PetsPreviewController final : public BannerView {
public:
    void Construct(PetGenerator& petGenerator, PetsInSlotsManager& petsInSlotsManager,
                   PetsViewMediator& petsViewMediator, PetPreviewView::Pool& pool, AssetsManager& assetsManager);

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    /// Fills the panel a frame later.
    Routine UpdateData();

    // The argument lives only for the length of the call, so a listener that needs it later has to
    // copy it. The same holds for OnPetBuyClicked.
    Event<const std::string&> OnPetClicked;
    Event<const GeneratedPetData&> OnPetBuyClicked;

private:
    friend Description<PetsPreviewController>;

    void WhenEnabled() override;
    void WhenDisabled() override;

    void AddView(const GeneratedPetData& data);
    void ClearViews();
    void UpdateReRoll();
    void HandleReRollClick();

    Weak<SceneObject> _container;
    Weak<SceneObject> _endDescription;
    Weak<SceneObject> _levelUpFirstDescription;
    Weak<Button> _reRollBtn;
    Weak<PriceIconLabel> _reRollPrice;
    Weak<Image> _reRollIcon;

    Weak<PetGenerator> _petGenerator;
    Weak<PetsInSlotsManager> _petsInSlotsManager;
    Weak<PetsViewMediator> _petsViewMediator;
    Weak<PetPreviewView::Pool> _pool;
    Weak<AssetsManager> _assetsManager;
    Weak<PetGeneratorSettings> _generatorSettings;
    // The cards this panel has spawned and has to return. An entry can turn null, which ClearViews
    // checks.
    std::vector<Weak<PetPreviewView>> _views;
};

}  // namespace Fernhollow
