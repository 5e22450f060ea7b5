/*
 * Waits for the pets to load, wraps each in an adapter and shows the list, then extends it as pets
 * are added.
 */
#include "Submodule/DebugConsole.Pets/PetsTab.h"

#include "Core/Pets/PetsManager.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void PetsTab::Construct(PetsManager& manager, WindowDebug& debugWindow) {
    _manager = manager;
    _debugWindow = debugWindow;
}

Task<> PetsTab::ShowWhenLoaded() {
    co_await ShowLoadingUntil(_debugWindow->CreateLabel(GetObject()), [this] { return !_manager->Pets().empty(); });
    PetsModel = New<DebugPetsViewModel>();
    for (const auto& pet : _manager->Pets()) PetsModel->AllPets.push_back(New<PetAdapter>(*pet));
    PetsContainer->Init();
    PetsContainer->SetModel(PetsModel);
    // Subscribed last, because the handler needs PetsModel. Nothing is awaited after the list is
    // filled.
    _manager->OnPetAdded.Add(this, &PetsTab::HandlePetAdded);
}

void PetsTab::HandlePetAdded(Pet& pet) {
    PetsModel->AllPets.push_back(New<PetAdapter>(pet));
    // AllPets is a plain vector and signals nothing, so the container has to be told.
    PetsContainer->UpdatedModel();
}

DESCRIBE(DebugPetsViewModel) {
    type.Property("AllPets", &DebugPetsViewModel::AllPets);
}

DESCRIBE(PetsTab) {
    type.Field("PetsContainer", &PetsTab::PetsContainer);
}

}  // namespace Fernhollow
