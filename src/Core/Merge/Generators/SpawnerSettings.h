#pragma once

#include "Subsystem/AssetsManager/ModuleSettings.h"

namespace Fernhollow {

/// The price of the skip button that is shown for a selected generator.
class SpawnerSettings final : public ModuleSettings {
public:
    int minutesByOneHardCurrency = 180;
};

}  // namespace Fernhollow
