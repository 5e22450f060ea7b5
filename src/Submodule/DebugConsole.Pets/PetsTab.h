/*
 * Declares the debug tab for pets and the model behind its list, which is built once loading is
 * done.
 */
#pragma once

#include "Core/Pets/Model/PetAdapter.h"
#include "Subsystem/DebugWindow/WindowDebug.h"
#include "Subsystem/MVVM/ViewModelContainer.h"

namespace Fernhollow {

class PetsManager;

class DebugPetsViewModel final : public BaseModel {
public:
    std::vector<Ref<PetAdapter>> AllPets;
};

/// Lists the player's pets, to set their needs and their growth.
class PetsTab final : public BaseDebugTab {
public:
    void Construct(PetsManager& manager, WindowDebug& debugWindow);

    std::string Name() const override { return "Pets"; }

    Weak<ViewModelContainer> PetsContainer;
    // Null until the first pets have loaded.
    Ref<DebugPetsViewModel> PetsModel;

private:
    // Starts the task without waiting for it, so the tab is up while the pets still load.
    void WhenStarted() override { ShowWhenLoaded(); }
    void WhenDestroyed() override { PetsContainer->Dispose(); }
    Task<> ShowWhenLoaded();
    void HandlePetAdded(Pet& pet);

    Weak<WindowDebug> _debugWindow;
    Weak<PetsManager> _manager;
};

}  // namespace Fernhollow
