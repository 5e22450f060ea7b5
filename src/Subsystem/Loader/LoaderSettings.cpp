/*
 * Registers the settings type under its full name and its progress shares as a field.
 */
#include "Subsystem/Loader/LoaderSettings.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(LoaderSettings, "Fernhollow.Subsystem.Loader.LoaderSettings") {
    type.Field("ProgressSettings", &LoaderSettings::ProgressSettings);
}

}  // namespace Fernhollow
