#pragma once

#include "Engine/Object/Event.h"
#include "Game/Pets/HUD/BannerView.h"

namespace Fernhollow::Engine {
class Button;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class Pet;

/// The banner that offers a pet's evolution once it has been earned.
class ReadyToEvolveView final : public BannerView {
public:
    void SetData(Pet* pet);
    void UpdateVisibility();

    Weak<Button> EvolveBtn;
    /// Raised after the banner has been told to hide, so a listener may show it again.
    Event<Pet&> OnEvolveClicked;

private:
    void WhenWoken() override;

    void HandleClick();

    Ref<Pet> _pet;
};

}  // namespace Fernhollow
