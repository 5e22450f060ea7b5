#pragma once

#include <string>

#include "Architecture/Loader/ILoader.h"
#include "Engine/Object/Event.h"
#include "Engine/Object/OrderedSet.h"
#include "Subsystem/Save/ISaveEntity.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

class SaveManager;

class PetExcitedStateSaveData final : public SaveObject {
public:
    OrderedSet<std::string> ExcitedPets;
};

/// Remembers which pets are excited: they have been given what they asked for, and wait to be petted.
class PetsExcitedStateManager final : public ISaveEntity, public ILoader {
public:
    using PetExcitedStateDelegate = Event<const std::string&, bool>;

    explicit PetsExcitedStateManager(SaveManager& saveManager) : _saveManager(saveManager) {}

    PetExcitedStateDelegate OnPetExcitedStateChanged;

    bool IsStateActive(const std::string& petID) const { return _saveData->ExcitedPets.Contains(petID); }
    /// Both raise the event even when nothing changes.
    void AddPetID(const std::string& petID);
    void RemovePetID(const std::string& petID);

    void Load() override;
    void Save() override;

private:
    void Announce(const std::string& petID);

    SaveManager& _saveManager;
    Ref<PetExcitedStateSaveData> _saveData;
};

}  // namespace Fernhollow
