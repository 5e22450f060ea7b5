#pragma once

#include <vector>

#include "Engine/Object/IDisposable.h"
#include "Engine/Object/Ref.h"

namespace Fernhollow {

class IPetStateTrigger;
class IStateMachine;
class SlotViewModel;

/// Animates the pet on screen: of all the triggers that want a state, the one with the highest priority gets its way.
class PetTriggersController final : public IDisposable {
public:
    explicit PetTriggersController(std::vector<IPetStateTrigger*> triggers);

    void SetSlot(SlotViewModel* slot);
    void Dispose() override;

private:
    void SetStateMachine();
    void Drive(IStateMachine* stateMachine);
    void UpdateState();
    void OnStateChanged();

    std::vector<Ref<IPetStateTrigger>> _triggers;
    Ref<SlotViewModel> _slot;
    Ref<IStateMachine> _stateMachine;
};

}  // namespace Fernhollow
