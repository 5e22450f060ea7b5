#pragma once

#include "Engine/Object/IDisposable.h"
#include "Submodule/Brook.Quests/PetChains/IPetLevelProvider.h"

namespace Fernhollow {

class PetsManager;

/// Tells the quest board how far the pets have evolved.
class PetLevelProvider final : public IPetLevelProvider, public virtual IDisposable {
public:
    explicit PetLevelProvider(PetsManager& petsManager);

    std::optional<int> TryGetLevel(const std::string& petID) const override;
    void Dispose() override;

private:
    void Announce() { OnChange(); }

    PetsManager& _petsManager;
};

}  // namespace Fernhollow
