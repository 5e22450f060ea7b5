#pragma once

#include <string>

#include "Engine/Object/OrderedMap.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

struct InteractionData {
    int TotalInteractionCount = 0;
    int CurrentInteractionCount = 0;
};

/// How often each pet has been touched. No service keeps this record so far.
class PetsInteractionSaveData final : public SaveObject {
public:
    OrderedMap<std::string, InteractionData> Interactions;
};

}  // namespace Fernhollow
