#pragma once

#include "Architecture/Loader/ILoader.h"
#include "Submodule/PetsInSlots/PetInSlot.h"
#include "Subsystem/Save/ISaveEntity.h"

namespace Fernhollow {

class PetsManager;
class SaveManager;
class SlotsManager;

struct PetInSlotSave {
    std::string SlotID;
    std::string PetID;
};

class PetsInSlotSaveData final : public SaveObject {
public:
    std::vector<PetInSlotSave> PetsInSlots;
};

/// Knows which pet lives in which room. A pet is made when it moves in, and is gone when it moves out.
/// Register it after the pets and the rooms: it loads after them, and then sets the pets' time going.
class PetsInSlotsManager final : public ISaveEntity, public ILoader, public virtual IDisposable {
public:
    /// The room that was left, and who left it.
    using PetMovedDelegate = Event<const std::string&, PetInSlot&>;

    PetsInSlotsManager(SaveManager& saveManager, PetsManager& petsManager, SlotsManager& slotsManager);

    Event<PetInSlot&> OnPetAdded;
    /// The entry's `SlotID` is empty by then.
    Event<PetInSlot&> OnPetRemoved;
    PetMovedDelegate OnPetMoved;
    Event<> OnChanged;

    /// By pet ID.
    const OrderedMap<std::string, Ref<PetInSlot>>& PetsInSlots() const { return _petsInSlots; }
    PetInSlot* BySlotID(const std::string& slotID) const;

    /// Makes the pet and places it. Null, with nothing made, unless the room is unlocked and empty and the pet is new.
    PetInSlot* AddPetToSlot(const std::string& slotID, const std::string& petID);
    /// Links a pet that exists, without recording it.
    PetInSlot& AddPetToSlot(Pet& pet, Slot& slot);
    /// The IDs are copied, because callers pass an entry's own, which these change.
    void RemovePetFromSlot(std::string petID);
    /// The new room must be empty; it may be locked.
    void MovePetBetweenSlots(std::string prevSlotID, std::string newSlotID);

    void Load() override;
    void Save() override;
    void Dispose() override;

private:
    void Relink(const PetInSlotSave& save);

    SaveManager& _saveManager;
    PetsManager& _petsManager;
    SlotsManager& _slotsManager;
    Ref<PetsInSlotSaveData> _saveData;
    OrderedMap<std::string, Ref<PetInSlot>> _petsInSlots;
};

}  // namespace Fernhollow
