#pragma once

#include "Core/Merge/Boosters/BoosterBehaviour.h"

namespace Fernhollow {

class BoostersImproverSettings final : public BoostersSettings {
public:
    Ref<EntityBehaviour> CreateBehaviour() override;
};

/// Raises an item by a level, as if it had been merged with its twin.
class BoostersImproverBehaviour final : public BoosterBehaviour {
public:
    explicit BoostersImproverBehaviour(BoostersImproverSettings& improver) : BoosterBehaviour(improver, "Improve") {}

private:
    EntityModel* ResultFor(const MergeItemBaseBehaviour& target) const override;
};

}  // namespace Fernhollow
