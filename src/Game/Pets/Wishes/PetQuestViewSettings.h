#pragma once

#include "Engine/Scene/Component.h"

namespace Fernhollow::Engine {
class Button;
class ParticleSystem;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class TweenAnimator;

/// The button and the effects of one place in a pet's row of wishes.
class PetQuestViewSettings final : public Component {
public:
    /// Only one, two or three items have a burst.
    void PlayBurst(int itemCount) const;

    Weak<Button> CompleteQuestButton;
    Weak<ParticleSystem> Vfx_1_item;
    Weak<ParticleSystem> Vfx_2_items;
    Weak<ParticleSystem> Vfx_3_items;
    Weak<TweenAnimator> ReadyToCompleteAnimator;
    Weak<TweenAnimator> CompleteAnimator;

private:
    void WhenDisabled() override;

    std::array<ParticleSystem*, 3> Bursts() const { return {Vfx_1_item, Vfx_2_items, Vfx_3_items}; }
};

}  // namespace Fernhollow
