/*
 * Keeps track of which object shows which pet, by pet ID, as each MovablePet gains or loses its
 * pet.
 */
#include "Game/Pets/Pages/MovablePet.h"

#include "Core/Pets/Model/Pet.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void MovablePetLocator::Add(MovablePet& movablePet) {
    _movables[movablePet.PetID()] = movablePet;
}

void MovablePetLocator::Remove(const MovablePet& movablePet) {
    // If B has replaced A under the same ID, removing A leaves B's entry in place.
    if (Get(movablePet.PetID()) == &movablePet) _movables.Remove(movablePet.PetID());
}

void MovablePet::SetPet(Pet* pet) {
    // Runs while _pet is still the old pet, whose ID is the key to remove.
    Clear();
    _pet = pet;
    if (pet) _movablePetLocator->Add(*this);
}

void MovablePet::Clear() {
    if (_pet && _movablePetLocator) _movablePetLocator->Remove(*this);
    _pet = nullptr;
}

std::string MovablePet::PetID() const {
    return _pet ? _pet->ID() : "";
}

DESCRIBE(MovablePetLocator) {}
DESCRIBE(MovablePet) {}

}  // namespace Fernhollow
