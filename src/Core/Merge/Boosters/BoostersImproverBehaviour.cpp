/*
 * Supplies the improving booster's result: the chain is asked what the target's settings give when
 * paired with themselves. A null answer makes CanApplyBooster refuse the target.
 */
#include "Core/Merge/Boosters/BoostersImproverBehaviour.h"

#include "Core/Merge/Chains/MergeChainModel.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

Ref<EntityBehaviour> BoostersImproverSettings::CreateBehaviour() {
    return New<BoostersImproverBehaviour>(*this);
}

EntityModel* BoostersImproverBehaviour::ResultFor(const MergeItemBaseBehaviour& target) const {
    return target.settings->chain->GetNext(*target.settings, *target.settings);
}

DESCRIBE(BoostersImproverSettings) {}

DESCRIBE(BoostersImproverBehaviour) {}

}  // namespace Fernhollow
