#include "General/GameResources/GameResourcesSettings.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(GameResourcesSettings) {
    type.Field("resources", &GameResourcesSettings::resources);
}

}  // namespace Fernhollow
