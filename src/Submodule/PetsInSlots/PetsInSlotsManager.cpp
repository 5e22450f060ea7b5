/*
 * Keeps three records in step: the content of each slot, the map of entries by pet ID, and the
 * list that is saved. Load must run first, since adding by ID, removing and moving all write to
 * the save data it fetches. Both a new pet and a saved one end up in the AddPetToSlot overload
 * that takes objects, which links them and raises the events; only the overload that takes IDs
 * adds a record.
 */
#include "Submodule/PetsInSlots/PetsInSlotsManager.h"

#include "Architecture/Logger/Log.h"
#include "Core/Pets/PetsManager.h"
#include "Core/Slots/SlotsManager.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

PetsInSlotsManager::PetsInSlotsManager(SaveManager& saveManager, PetsManager& petsManager, SlotsManager& slotsManager)
    : _saveManager(saveManager), _petsManager(petsManager), _slotsManager(slotsManager) {}

PetInSlot* PetsInSlotsManager::BySlotID(const std::string& slotID) const {
    // Without this an empty ID would match an entry whose own SlotID is empty.
    if (slotID.empty()) return nullptr;
    for (const auto& [petID, entry] : _petsInSlots) {
        if (entry->SlotID == slotID) return entry;
    }
    return nullptr;
}

PetInSlot* PetsInSlotsManager::AddPetToSlot(const std::string& slotID, const std::string& petID) {
    Slot* slot = slotID.empty() ? nullptr : _slotsManager.GetSlotByID(slotID);
    // The refusals come before CreateAndAddPet, so a refused call leaves no pet behind without a
    // room.
    if (!slot || !slot->Unlocked() || !slot->IsEmpty()) return nullptr;
    if (petID.empty() || _petsInSlots.Contains(petID)) return nullptr;
    Pet* pet = _petsManager.CreateAndAddPet(petID);
    if (!pet) return nullptr;
    // The events fire inside this call, so their listeners run before the record below exists.
    PetInSlot& entry = AddPetToSlot(*pet, *slot);
    _saveData->PetsInSlots.push_back({slot->ID(), pet->ID()});
    SetDirty(true);
    return &entry;
}

PetInSlot& PetsInSlotsManager::AddPetToSlot(Pet& pet, Slot& slot) {
    const auto entry = New<PetInSlot>(pet, slot.ID());
    slot.SetContent(entry);
    _petsInSlots.Add(pet.ID(), entry);
    OnPetAdded(*entry);
    OnChanged();
    return *entry;
}

void PetsInSlotsManager::RemovePetFromSlot(std::string petID) {
    PetInSlot* entry = _petsInSlots.ValueOr(petID);
    Slot* slot = entry ? _slotsManager.GetSlotByID(entry->SlotID) : nullptr;
    if (!slot) return;
    slot->SetContent(nullptr);
    _petsManager.RemovePet(petID);
    _petsInSlots.Remove(petID);
    // A pet linked without a record has nothing to erase here, and then the save stays clean.
    if (std::erase_if(_saveData->PetsInSlots, [&](const auto& save) { return save.PetID == petID; }) > 0)
        SetDirty(true);
    OnPetRemoved(*entry);
    OnChanged();
}

void PetsInSlotsManager::MovePetBetweenSlots(std::string prevSlotID, std::string newSlotID) {
    Slot* from = _slotsManager.GetSlotByID(prevSlotID);
    auto* entry = from ? Cast<PetInSlot>(from->Content()) : nullptr;
    Slot* to = entry ? _slotsManager.GetSlotByID(newSlotID) : nullptr;
    // Moving to the same room ends here as well, because that room still holds the pet.
    if (!to || !to->IsEmpty()) return;
    // The old room is cleared first: clearing empties the entry's SlotID, and doing it last would
    // wipe the new one.
    from->SetContent(nullptr);
    to->SetContent(entry);
    for (PetInSlotSave& save : _saveData->PetsInSlots) {
        if (save.PetID == entry->PetID()) save.SlotID = newSlotID;
    }
    SetDirty(true);
    OnPetMoved(prevSlotID, *entry);
    OnChanged();
}

void PetsInSlotsManager::Load() {
    _saveData = _saveManager.Get<PetsInSlotSaveData>();
    // Relinking raises events, and a listener may change the saved list, so the loop runs over a
    // snapshot.
    for (const PetInSlotSave& save : Snapshot(_saveData->PetsInSlots)) Relink(save);
    _petsManager.ActivatePets();
}

void PetsInSlotsManager::Relink(const PetInSlotSave& save) {
    Pet* pet = _petsManager.GetPetByID(save.PetID);
    Slot* slot = _slotsManager.GetSlotByID(save.SlotID);
    if (!pet || !slot) return;
    // With p1 saved in both A and B, the first record places it in A and the second is logged and
    // skipped.
    if (_petsInSlots.Contains(save.PetID) || !slot->IsEmpty()) {
        Log::Error("The pet {0} is not put in {1}: one of the two is saved twice", save.PetID, save.SlotID);
        return;
    }
    AddPetToSlot(*pet, *slot);
}

void PetsInSlotsManager::Save() {
    _saveManager.Set(*_saveData);
}

void PetsInSlotsManager::Dispose() {
    for (const auto& [petID, entry] : _petsInSlots) entry->Dispose();
    _petsInSlots.clear();
}

DESCRIBE(PetInSlotSave) {
    type.Field("SlotID", &PetInSlotSave::SlotID).Field("PetID", &PetInSlotSave::PetID);
}

DESCRIBE(PetsInSlotSaveData, "Fernhollow.Submodule.PetsInSlots.PetsInSlotSaveData") {
    type.Field("PetsInSlots", &PetsInSlotSaveData::PetsInSlots);
}

DESCRIBE(PetsInSlotsManager) {}

}  // namespace Fernhollow
