/*
 * Names the metadata fields that are written; Data is left out, as records have their own files.
 */
#include "Subsystem/Save/SaveData.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(SaveData, "Fernhollow.Subsystem.Save.SaveData") {
    type.Field("Versions", &SaveData::Versions).Field("ApplicationVersion", &SaveData::ApplicationVersion);
}

}  // namespace Fernhollow
