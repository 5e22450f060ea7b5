#include "Subsystem/Loader/LoaderSettings.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(LoaderSettings) {
    type.Field("ProgressSettings", &LoaderSettings::ProgressSettings);
}

}  // namespace Fernhollow
