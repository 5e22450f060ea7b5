/*
 * Adds the icons of CustomizationsSettings to the given QuestIconHolder. The constructor does all
 * the work, so creating the object is enough; it keeps no state.
 */
#include "sandbox/Pets/CustomizationIcons.h"

#include "Core/Customizations/Catalogue/CustomizationsSettings.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/IconHolders/QuestIconHolder.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

CustomizationIcons::CustomizationIcons(QuestIconHolder& icons, AssetsManager& assetsManager) {
    icons.AddIcons(assetsManager.RequireModuleSettings<CustomizationsSettings>());
}

DESCRIBE(CustomizationIcons) {}

}  // namespace Fernhollow
