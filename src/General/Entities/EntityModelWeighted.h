#pragma once

#include <vector>

#include "General/Entities/EntityModel.h"

namespace Fernhollow {

/// A model with its chance in a random choice.
struct EntityModelWeighted {
    float weight = 0;
    Ref<EntityModel> model;

    float Weight() const { return weight; }
};

struct EntityModelWeightedWithCovers : EntityModelWeighted {
    std::vector<Ref<EntityModel>> covers;
};

/// An item together with the covers that it starts under.
struct EntityModelWithCovers {
    Ref<EntityModel> model;
    std::vector<Ref<EntityModel>> covers;
};

namespace EntityExtensions {

/// A model chosen by weight; null when none is.
EntityModel* GetRandomModel(const std::vector<EntityModelWeighted>& list);

}  // namespace EntityExtensions
}  // namespace Fernhollow
