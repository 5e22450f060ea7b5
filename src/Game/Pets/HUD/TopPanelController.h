/*
 * Declares the controller that ties an evolution panel and its progress bar to one pet. SetData
 * sets the pet and its interaction model together, and Forget clears both.
 */
#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"

namespace Fernhollow {

class AssetsManager;
class EvolutionPanelView;
class EvolutionProgressBar;
class IPetInteractionModel;
class Pet;
class PetsSettings;
class UIBlocker;

/// Keeps the evolution panel in step with a pet's mood, gifts, level and progress.
class TopPanelController final : public Component {
public:
    void Construct(AssetsManager& assetsManager, UIBlocker& uiBlocker);

    void SetData(Pet* pet, IPetInteractionModel* interactionModel);

private:
    friend Description<TopPanelController>;

    void WhenWoken() override;
    // Disabling drops the pet, so SetData has to be called again before the panel follows one.
    void WhenDisabled() override { Forget(); }

    void Forget();
    void ApplyMood();
    void UpdatePanel();
    void HandlePointsChanged();
    Task<> HandleRewardsChanged();
    void HandleChargeClick();

    Weak<EvolutionPanelView> _evolutionPanel;
    Weak<EvolutionProgressBar> _progressBar;

    Weak<PetsSettings> _petsSettings;
    Weak<UIBlocker> _uiBlocker;
    // The pet whose events are subscribed to. Forget needs it to remove the handlers.
    Ref<Pet> _pet;
    Ref<IPetInteractionModel> _interactionModel;
};

}  // namespace Fernhollow
