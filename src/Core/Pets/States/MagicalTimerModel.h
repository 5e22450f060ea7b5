#pragma once

#include <string>

#include "Subsystem/Popup/Countdown/TimerModel.h"

namespace Fernhollow {

class Pet;
class PetsMagicalStateManager;
class PetsSleepStateManager;

/// The names are also those of the timer's animations.
enum class MagicalTimerState { Active, Idle, Idle_sleep };

/// The countdown to one pet's next magical spell. It is hidden while the pet sleeps or is magical.
class MagicalTimerModel final : public IDisposable {
public:
    MagicalTimerModel(PetsMagicalStateManager& magicalStateManager, PetsSleepStateManager& sleepStateManager);

    Event<> OnChange;

    MagicalTimerState State() const { return _state; }
    bool ShowTimer() const { return _showTimer; }
    ITimerModel& TimerModel() const { return *_timerModel; }

    void SetPet(Pet* pet);
    void Dispose() override;

private:
    void HandleStateChanged(const std::string& petID, bool);
    MagicalTimerState FindState() const;
    void UpdateState();

    PetsMagicalStateManager& _magicalStateManager;
    PetsSleepStateManager& _sleepStateManager;
    Ref<Fernhollow::TimerModel> _timerModel = New<Fernhollow::TimerModel>();
    Ref<Pet> _pet;
    MagicalTimerState _state = MagicalTimerState::Idle;
    bool _showTimer = false;
};

}  // namespace Fernhollow
