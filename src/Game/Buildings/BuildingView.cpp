/*
 * Registers the mount point of a building's look for reflection.
 */
#include "Game/Buildings/BuildingView.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(BuildingView) {
    type.Field("UIMountPoint", &BuildingView::UIMountPoint);
}

}  // namespace Fernhollow
