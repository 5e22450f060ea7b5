#pragma once

#include "General/Entities/EntityBehaviour.h"
#include "General/Entities/EntitySettings.h"

namespace Fernhollow {

class EnergyContainerSettings final : public EntitySettings {
public:
    Ref<EntityBehaviour> CreateBehaviour() override;
};

/// Marks an item as a store of energy, so that a tutorial can point at it.
class EnergyContainerBehaviour final : public EntityBehaviour {};

}  // namespace Fernhollow
