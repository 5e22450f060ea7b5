#pragma once

#include "Game/Pets/Pages/PetViewModel.h"
#include "Game/Pets/Pages/SlotViewModel.h"

namespace Fernhollow {

class AssetsManager;
class CustomizationsSettings;
class SlotsManager;

/// Makes a room's page. A pet is always shown in its own home, whichever room it was put in.
class SlotViewModelFactory final : public ISlotViewModelFactory {
public:
    SlotViewModelFactory(Factory<PetViewModel>& petFactory, SlotViewModel::Factory& pageFactory,
                         AssetsManager& assetsManager, SlotsManager& slotsManager);

    Ref<SlotViewModel> Create(Slot& room) override;

private:
    Slot* HomeOf(const std::string& petID) const;

    Factory<PetViewModel>& _petFactory;
    SlotViewModel::Factory& _pageFactory;
    CustomizationsSettings& _settings;
    SlotsManager& _slotsManager;
};

}  // namespace Fernhollow
