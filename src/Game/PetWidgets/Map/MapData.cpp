/*
 * Registers the map's data types with reflection, field by field.
 */
#include "Game/PetWidgets/Map/MapData.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(CloudMapData) {
    type.Field("Position", &CloudMapData::Position)
        .Field("Rotation", &CloudMapData::Rotation)
        .Field("SpriteIndex", &CloudMapData::SpriteIndex);
}

// CloudsForHide of {0, 2} means the first and third entries of MapData::Clouds, so inserting or
// reordering clouds changes which ones a pet uncovers.
DESCRIBE(PetMapData) {
    type.Field("Id", &PetMapData::Id)
        .Field("Position", &PetMapData::Position)
        .Field("CloudsForHide", &PetMapData::CloudsForHide);
}

DESCRIBE(MapData) {
    type.Field("Clouds", &MapData::Clouds).Field("Pets", &MapData::Pets);
}

DESCRIBE(PetMapPoint) {
    type.Field("PetID", &PetMapPoint::PetID).Field("cloudsForHide", &PetMapPoint::cloudsForHide);
}

}  // namespace Fernhollow
