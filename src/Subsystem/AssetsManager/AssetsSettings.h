#pragma once

#include <vector>

#include "Subsystem/AssetsManager/ModuleSettings.h"
#include "Subsystem/AssetsManager/ReferencedAsset.h"

namespace Fernhollow {

/// The catalogue of the settings that are loaded at boot.
class AssetsSettings final : public Asset {
public:
    std::vector<ReferencedAsset<ModuleSettings>> ModulesSettingsRefs;
};

}  // namespace Fernhollow
