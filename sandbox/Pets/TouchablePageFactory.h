#pragma once

#include "Game/Pets/Pages/SlotViewModel.h"

namespace Fernhollow {

class SlotViewModelFactory;

/// Makes pages whose pet answers to touches: an interaction model has to be told which pet it stands for.
class TouchablePageFactory final : public ISlotViewModelFactory {
public:
    explicit TouchablePageFactory(SlotViewModelFactory& pages) : _pages(pages) {}

    Ref<SlotViewModel> Create(Slot& room) override;

private:
    SlotViewModelFactory& _pages;
};

}  // namespace Fernhollow
