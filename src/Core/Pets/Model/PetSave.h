#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

class PetSettings;

/// The entries are objects, because pets and demands hold on to theirs and change them in place.
class PetEvolutionSave final : public virtual Object {
public:
    int Level = 0;
    float Points = 0;
    /// The level's first gift that has not been collected.
    int CurrentRewardIdx = 0;
};

class PetDemandSave final : public virtual Object {
public:
    static constexpr float NotSet = -1;

    std::string ID;
    float Points = NotSet;
};

struct PetInteractionSave {
    std::string Type;
    int Count = 0;
    float Cooldown = 0;
};

/// All that is remembered of one pet.
class PetSave final : public virtual Object {
public:
    /// A newborn of this kind.
    static Ref<PetSave> Create(const PetSettings& settings);

    std::string ID;
    bool Grown = false;
    Ref<PetEvolutionSave> EvolutionData = New<PetEvolutionSave>();
    std::vector<Ref<PetDemandSave>> DemandsData;
    std::vector<PetInteractionSave> InteractionsData;

    /// Adds an entry when the demand has none.
    PetDemandSave& DemandEntry(const std::string& demandID);
};

class PetsSaveData final : public SaveObject {
public:
    std::vector<Ref<PetSave>> Pets;
    /// The moment up to which the demands have decayed: its ticks, with bit 62 set to mark UTC.
    int64_t LastUpdate = 0;
};

}  // namespace Fernhollow
