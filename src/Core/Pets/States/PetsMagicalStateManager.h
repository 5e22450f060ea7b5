#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Architecture/Loader/ILoader.h"
#include "Engine/Object/OrderedMap.h"
#include "Subsystem/Save/ISaveEntity.h"
#include "Subsystem/Save/SaveObject.h"
#include "Subsystem/Timers/Timer.h"

namespace Fernhollow {

class AssetsManager;
class Pet;
class PetsManager;
class PetsSettings;
class SaveManager;

class PetsMagicalStateSaveData final : public SaveObject {
public:
    struct Data {
        /// The timer as it was started, so one that has completed completes again after loading.
        std::optional<Fernhollow::TimerSave> TimerSave;
        bool MagicalStateActive = false;
        /// Which of the durations the next timer takes.
        int TimerIndex = 0;
    };

    OrderedMap<std::string, Data> DataByPetID;
};

/// Turns a pet magical when its timer runs out. Each timer takes the next of the pet's durations, and the last repeats.
class PetsMagicalStateManager final : public ISaveEntity, public ILoader, public virtual IDisposable {
public:
    using PetMagicalStateDelegate = Event<const std::string&, bool>;

    PetsMagicalStateManager(PetsManager& petsManager, SaveManager& saveManager, AssetsManager& assetsManager);

    PetMagicalStateDelegate OnPetMagicalStateChanged;

    bool IsStateActive(const std::string& petID) const;
    /// Raises the event even when nothing changes.
    void SetPetState(const std::string& petID, bool stateActive);
    /// Ends the state. `resetTimer` goes back to the first duration, and `startTimer` begins the next wait.
    void ResetPetMagicalState(const std::string& petID, bool startTimer, bool resetTimer);

    std::vector<Ref<Timer>> Timers() const { return _timersByPetID.Values(); }
    std::optional<TimerSave> GetTimerSave(const std::string& petID) const;
    /// A running timer starts over.
    void StartTimer(const std::string& petID);
    void StopTimer(const std::string& petID);

    void Load() override;
    void Save() override;
    void Dispose() override;

private:
    using Data = PetsMagicalStateSaveData::Data;

    Data& GetOrCreateData(const std::string& petID) { return _saveData->DataByPetID[petID]; }
    const std::vector<int>& DurationsOf(const std::string& petID) const;
    /// The duration of the pet's next timer, which moves it on to the one after; the last one repeats.
    int GetTimerDuration(const std::string& petID, Data& data) const;
    Timer& GetOrCreateTimer(const std::string& petID);
    /// A saved timer goes on from its saved start, so the time that the game was closed counts.
    void LoadTimers();
    void HandleTimerOnComplete(std::string petID) { SetPetState(petID, true); }
    void HandleOnPetAdded(Pet& pet);
    void HandleOnPetRemoved(Pet& pet);

    PetsManager& _petsManager;
    SaveManager& _saveManager;
    PetsSettings& _settings;
    Ref<PetsMagicalStateSaveData> _saveData;
    OrderedMap<std::string, Ref<Timer>> _timersByPetID;
};

}  // namespace Fernhollow
