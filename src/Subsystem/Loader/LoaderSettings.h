#pragma once

#include "Engine/Object/OrderedMap.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"

namespace Fernhollow {

class LoaderSettings final : public ModuleSettings {
public:
    /// The share of the progress bar that the steps of each priority fill. The shares should add up to 1.
    OrderedMap<int, float> ProgressSettings;
};

}  // namespace Fernhollow
