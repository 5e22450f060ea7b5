#pragma once

#include <vector>

#include "Core/Pets/Interaction/IPetInteractionModel.h"
#include "Engine/Scene/Component.h"

namespace Fernhollow::Engine {
class ParticleSystem;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class FXCollectBonusManager;
class PetInteractionZone;

/// The part of a pet that can be touched. It shows what a touch would do, and sends what one paid flying.
class PetInteractionView final : public Component {
public:
    void Construct(FXCollectBonusManager& fxManager);

    void SetModel(IPetInteractionModel* model);

    void OnTap() { Run(PetInteractionType::Tap); }
    void OnHold() { Run(PetInteractionType::Hold); }
    void OnDrag() { Run(PetInteractionType::Drag); }

private:
    friend Description<PetInteractionView>;

    void WhenWoken() override;

    void Run(const MultiEnum& gesture);
    void UpdateContent();
    void UpdateEffects();
    void StopEffects();
    void StartEffects();
    void OnRewardReceived(const QuestElements& rewards);

    std::vector<Weak<PetInteractionZone>> _touchZones;
    /// All four are optional.
    Weak<ParticleSystem> _sleepEffect;
    Weak<ParticleSystem> _magicEffect;
    Weak<ParticleSystem> _magicEndEffect;
    Weak<ParticleSystem> _excitedEffect;

    Weak<FXCollectBonusManager> _fxManager;
    Ref<IPetInteractionModel> _model;
    Weak<SceneObject> _collectVfxOrigin;
    PetInteractionState _prevState = PetInteractionState::None;
};

}  // namespace Fernhollow
