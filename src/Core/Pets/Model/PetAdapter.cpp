/*
 * Presents a pet and its demands as models that can be bound to and edited. Reads and edits go
 * straight to the wrapped object, and its events come out again as the adapter's own OnChanged.
 */
#include "Core/Pets/Model/PetAdapter.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

PetDemandAdapter::PetDemandAdapter(PetDemand& demand) : _demand(demand) {
    // Both events are needed: points often move within one level, and SetLevel changes the level
    // without raising OnPointChanged.
    for (Event<>* event : {&demand.OnPointChanged, &demand.OnLevelChanged}) event->Add(this, [this] { OnChanged(); });
}

PetAdapter::PetAdapter(Pet& pet) : _pet(pet) {
    pet.OnChanged.Add(this, [this] { OnChanged(); });
}

std::vector<Ref<PetDemandAdapter>> PetAdapter::Demands() const {
    std::vector<Ref<PetDemandAdapter>> adapters;
    // Built from the demands of this moment; after an evolution the list has to be fetched again.
    for (PetDemand* demand : _pet->Demands()) adapters.push_back(New<PetDemandAdapter>(*demand));
    return adapters;
}

DESCRIBE(PetDemandAdapter) {
    using A = PetDemandAdapter;
    type.Property("ID", &A::ID)
        .Property("Type", &A::Type)
        .Property("Level", &A::Level, &A::SetLevel)
        .Property("Points", &A::Points, &A::SetPoints);
}

DESCRIBE(PetAdapter) {
    type.Property("ID", &PetAdapter::ID)
        .Property("Evolution", &PetAdapter::Evolution)
        .Property("GetPet", &PetAdapter::GetPet)
        .Property("Demands", &PetAdapter::Demands)
        .Method("DebugReset", &PetAdapter::DebugReset)
        .Method("Evolve", &PetAdapter::Evolve);
}

}  // namespace Fernhollow
