#pragma once

#include <optional>
#include <string>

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
struct PetSleepSettings;

struct PetSleepData {
    /// UTC ticks.
    int64_t LastInteracionTime = 0;
    bool IsPetSleeping = false;
};

class PetsSleepSaveData final : public SaveObject {
public:
    OrderedMap<std::string, PetSleepData> PetsSleepData;
};

/// Puts a contented pet to sleep when it has been left alone for long enough. It loads after the pets.
/// An ID that it does not know is passed over everywhere.
class PetsSleepStateManager final : public ISaveEntity, public ILoader, public virtual IDisposable {
public:
    using PetSleepStateDelegate = Event<const std::string&, bool>;

    PetsSleepStateManager(PetsManager& petsManager, SaveManager& saveManager, AssetsManager& assetsManager);

    Event<const std::string&> OnPetLastInteractionTimeChanged;
    PetSleepStateDelegate OnPetSleepStateChanged;

    bool IsStateActive(const std::string& petId) const;
    void SetIsPetSleeping(const std::string& petId, bool isPetSleeping);
    void ResetPetSleeping(const std::string& petId);

    std::optional<DateTime> GetPetLastInteracionTime(const std::string& petId) const;
    /// Starts the wait for sleep again from that time. It does not wake the pet.
    void SetPetLastInteracionTime(const std::string& petId, DateTime time);
    void UpdatePetLastInteracionTime(const std::string& petId);
    /// The same without remembering the time.
    void UpdatePetSleepTimer(const std::string& petId, DateTime time);

    const PetSleepSettings& GetSleepSettings(const std::string& petId) const;

    /// False from each start until a pet is first touched.
    bool SaveAllowed() const override { return _saveAllowed; }
    void SetSaveAllowed(bool allowed) { _saveAllowed = allowed; }
    void Load() override;
    void Save() override;
    void Dispose() override;

private:
    void HandlePetAdded(Pet& pet);
    void HandlePetRemoved(Pet& pet);
    void LoadPetsSleepData(Ref<PetsSleepSaveData> record);
    /// A pet seen for the first time starts waiting for sleep now; one that has an entry keeps it.
    void AddPetSleepData(const std::string& petId);
    void RemovePetSleepData(const std::string& petId);
    /// Counts from the last touch, not from now, so a pet left alone while the game was closed may wake up asleep.
    void CreatePetSleepTimer(const std::string& petId, DateTime lastInteractionTime);
    void RemovePetSleepTimer(const std::string& petId);
    void HandlePetSleepTimerComplete(std::string petId);

    PetsManager& _petsManager;
    SaveManager& _saveManager;
    PetsSettings& _settings;
    Ref<PetsSleepSaveData> _saveData;
    OrderedMap<std::string, Ref<Timer>> _petSleepTimers;
    bool _saveAllowed = false;
};

}  // namespace Fernhollow
