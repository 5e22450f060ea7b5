#pragma once

#include "Core/Pets/Model/Pet.h"

namespace Fernhollow {

/// A demand as a model that the debug window can bind to and edit.
class PetDemandAdapter final : public BaseModel {
public:
    explicit PetDemandAdapter(PetDemand& demand);

    const std::string& ID() const { return _demand->ID(); }
    const std::string& Type() const { return _demand->Type(); }
    int Level() const { return _demand->Level(); }
    void SetLevel(int level) { _demand->SetLevel(level); }
    float Points() const { return _demand->Points(); }
    void SetPoints(float points) { _demand->SetPoints(points); }

    /// It is the demand that says when something has changed.
    void InvokeChanged() override {}
    void Dispose() override {}

private:
    Ref<PetDemand> _demand;
};

/// The same for a pet.
class PetAdapter final : public BaseModel {
public:
    explicit PetAdapter(Pet& pet);

    const std::string& ID() const { return _pet->ID(); }
    PetEvolutionLevel& Evolution() const { return _pet->Evolution(); }
    Pet& GetPet() const { return *_pet; }
    /// New adapters on every call.
    std::vector<Ref<PetDemandAdapter>> Demands() const;

    void DebugReset() { _pet->DebugReset(); }
    void Evolve() { _pet->Evolve(); }

    void InvokeChanged() override { _pet->InvokeChanged(); }
    void Dispose() override { _pet->Dispose(); }

private:
    Ref<Pet> _pet;
};

}  // namespace Fernhollow
