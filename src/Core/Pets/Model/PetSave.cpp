/*
 * Builds the saved record of a new pet and tells reflection which fields the pet save types have.
 * Create copies the kind's ID, then calls DemandEntry once for each demand of the first evolution
 * level, so a fresh record already has its entries.
 */
#include "Core/Pets/Model/PetSave.h"

#include "Core/Pets/Settings/PetSettings.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

Ref<PetSave> PetSave::Create(const PetSettings& settings) {
    const auto save = New<PetSave>();
    save->ID = settings.ID;
    // Only the entries are made here. Their points stay at NotSet (-1), which tells a demand that
    // was never filled from one that has run down to 0.
    for (const auto& demand : settings.EvolutionSettings.at(0).Demands) save->DemandEntry(demand->ID);
    return save;
}

PetDemandSave& PetSave::DemandEntry(const std::string& demandID) {
    for (PetDemandSave* entry : DemandsData) {
        if (entry && entry->ID == demandID) return *entry;
    }
    // The vector holds references to separate objects, so the returned entry stays where it is
    // when the vector grows.
    PetDemandSave& entry = *DemandsData.emplace_back(New<PetDemandSave>());
    entry.ID = demandID;
    return entry;
}

DESCRIBE(PetEvolutionSave) {
    type.Field("Level", &PetEvolutionSave::Level)
        .Field("Points", &PetEvolutionSave::Points)
        .Field("CurrentRewardIdx", &PetEvolutionSave::CurrentRewardIdx);
}

DESCRIBE(PetDemandSave) {
    type.Field("ID", &PetDemandSave::ID).Field("Points", &PetDemandSave::Points);
}

DESCRIBE(PetInteractionSave) {
    type.Field("Type", &PetInteractionSave::Type)
        .Field("Count", &PetInteractionSave::Count)
        .Field("Cooldown", &PetInteractionSave::Cooldown);
}

DESCRIBE(PetSave) {
    type.Field("ID", &PetSave::ID)
        .Field("Grown", &PetSave::Grown)
        .Field("EvolutionData", &PetSave::EvolutionData)
        .Field("DemandsData", &PetSave::DemandsData)
        .Field("InteractionsData", &PetSave::InteractionsData);
}

DESCRIBE(PetsSaveData, "Fernhollow.Core.Pets.PetsSaveData") {
    type.Field("Pets", &PetsSaveData::Pets).Field("LastUpdate", &PetsSaveData::LastUpdate);
}

}  // namespace Fernhollow
