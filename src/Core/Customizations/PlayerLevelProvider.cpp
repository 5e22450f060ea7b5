/*
 * Works out the level afresh from the pet list on each call, so three collected pets give level 4.
 */
#include "Core/Customizations/PlayerLevelProvider.h"

#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

int PlayerLevelProvider::Get() const {
    return CountOf(_petsCustomizationsManager.Datas()) + 1;
}

DESCRIBE(PlayerLevelProvider) {}

}  // namespace Fernhollow
