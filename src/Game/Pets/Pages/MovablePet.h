#pragma once

#include <string>

#include "Engine/Object/OrderedMap.h"
#include "Game/RewardHolder/Movables/MovableObject.h"

namespace Fernhollow {

class MovablePet;
class Pet;

/// Finds the object that is showing a pet, for a window that wants to borrow it.
class MovablePetLocator final : public virtual Object {
public:
    /// In place of any other that shows the same pet.
    void Add(MovablePet& movablePet);
    /// One that has been replaced leaves its successor alone.
    void Remove(const MovablePet& movablePet);
    Movable* Get(const std::string& petID) const { return _movables.ValueOr(petID); }

private:
    OrderedMap<std::string, Weak<Movable>> _movables;
};

/// A room's pet, as something that a window can borrow.
class MovablePet final : public MovableObject {
public:
    void Construct(MovablePetLocator& movablePetLocator) { _movablePetLocator = movablePetLocator; }

    void SetPet(Pet* pet);
    void Clear();
    /// Empty without a pet.
    std::string PetID() const;

private:
    void WhenDestroyed() override { Clear(); }

    Weak<MovablePetLocator> _movablePetLocator;
    Ref<Pet> _pet;
};

}  // namespace Fernhollow
