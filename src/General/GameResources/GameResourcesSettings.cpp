/*
 * Registers the table of resources under the name by which reflection finds it.
 */
#include "General/GameResources/GameResourcesSettings.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(GameResourcesSettings, "Fernhollow.General.GameResources.GameResourcesSettings") {
    type.Field("resources", &GameResourcesSettings::resources);
}

}  // namespace Fernhollow
