#pragma once

#include <vector>

#include "General/Entities/EntityBehaviour.h"
#include "General/Entities/EntityModel.h"
#include "General/Entities/EntitySettings.h"

namespace Fernhollow {

class MergeItemInformationSettings final : public EntitySettings {
public:
    Ref<EntityBehaviour> CreateBehaviour() override;

    std::vector<Ref<EntityModel>> often;
    std::vector<Ref<EntityModel>> rare;
};

/// Carries a designer's note of what an item gives often and rarely. No rule depends on it.
class MergeItemInformationBehaviour final : public EntityBehaviour {
public:
    explicit MergeItemInformationBehaviour(MergeItemInformationSettings& information) : settings(information) {}

    const Ref<MergeItemInformationSettings> settings;
};

}  // namespace Fernhollow
