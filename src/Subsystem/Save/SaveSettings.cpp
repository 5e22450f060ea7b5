/*
 * Gives reflection the save settings by name, so that a settings asset can fill them.
 */
#include "Subsystem/Save/SaveSettings.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(SaveSettings, "Fernhollow.Subsystem.Save.SaveSettings") {
    // The strings are the names that stored data is matched by, so renaming one here cuts off the
    // values already saved under it.
    type.Field("AutosaveDelay", &SaveSettings::AutosaveDelay)
        .Field("SaveDirectoryName", &SaveSettings::SaveDirectoryName)
        .Field("SaveFileExt", &SaveSettings::SaveFileExt)
        .Field("BackupDirectoryNameTemplate", &SaveSettings::BackupDirectoryNameTemplate)
        .Field("EncryptionEnabled", &SaveSettings::EncryptionEnabled)
        .Field("Salt", &SaveSettings::Salt)
        .Field("DEFAULT_SALT", &SaveSettings::DEFAULT_SALT);
}

}  // namespace Fernhollow
