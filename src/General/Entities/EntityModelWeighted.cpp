/*
 * Picks a model at random from a weighted list, and describes the records that pair models with
 * weights or covers.
 */
#include "General/Entities/EntityModelWeighted.h"

#include "Architecture/RandomUtilities/WeightedUtils.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

EntityModel* EntityExtensions::GetRandomModel(const std::vector<EntityModelWeighted>& list) {
    const EntityModelWeighted* chosen = WeightedUtils::SelectRandomWeighted(list);
    // Null comes back when nothing was chosen or the chosen entry has no model. The pointer is
    // borrowed: the entry's Ref still holds the model.
    return chosen ? chosen->model.Get() : nullptr;
}

DESCRIBE(EntityModelWeighted) {
    type.Field("weight", &EntityModelWeighted::weight).Field("model", &EntityModelWeighted::model);
}

DESCRIBE(EntityModelWeightedWithCovers) {
    type.Field("covers", &EntityModelWeightedWithCovers::covers);
}

DESCRIBE(EntityModelWithCovers) {
    type.Field("model", &EntityModelWithCovers::model).Field("covers", &EntityModelWithCovers::covers);
}

}  // namespace Fernhollow
