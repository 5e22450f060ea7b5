#pragma once

#include "Game/Pets/HUD/BannerView.h"

namespace Fernhollow {

class Pet;
class PetStateEvolutionView;

/// The panel with the details of a pet's state. It shows while it has a pet.
class DemandsPanelView final : public BannerView {
public:
    void SetData(Pet* pet);

private:
    friend Description<DemandsPanelView>;

    Weak<PetStateEvolutionView> _evolutionView;
};

}  // namespace Fernhollow
