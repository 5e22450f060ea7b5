#pragma once

#include "Engine/Object/OrderedMap.h"
#include "Submodule/DebugConsole.Pets/PetQuestsElement.h"
#include "Subsystem/DebugWindow/BaseDebugTab.h"

namespace Fernhollow {

class PetsManager;

/// A row for each pet that has wishes, made afresh whenever the tab comes into sight.
class PetsQuestsTab final : public BaseDebugTab {
public:
    void Construct(PetsManager& petsManager, PetsQuestsSource& petsQuestsSource, DiContainer& diContainer);

    std::string Name() const override { return "PetsQuests"; }
    void UpdateQuests();
    void Clear();

private:
    friend Description<PetsQuestsTab>;

    void WhenEnabled() override { UpdateQuests(); }

    Ref<PetQuestsElement> petQuestsElementTemplate;
    Weak<SceneObject> container;

    OrderedMap<std::string, Weak<PetQuestsElement>> petsPanels;
    Weak<PetsManager> _petsManager;
    Weak<PetsQuestsSource> _petsQuestsSource;
    Weak<DiContainer> _diContainer;
};

}  // namespace Fernhollow
