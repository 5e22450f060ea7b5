#pragma once

#include "General/GameResources/IPlayerLevelProvider.h"

namespace Fernhollow {

class PetsCustomizationsManager;

/// A player level that starts at 1 and rises with each collected pet. It never announces a change.
class PlayerLevelProvider final : public IPlayerLevelProvider {
public:
    explicit PlayerLevelProvider(PetsCustomizationsManager& petsCustomizationsManager)
        : _petsCustomizationsManager(petsCustomizationsManager) {}

    int Get() const override;

private:
    PetsCustomizationsManager& _petsCustomizationsManager;
};

}  // namespace Fernhollow
