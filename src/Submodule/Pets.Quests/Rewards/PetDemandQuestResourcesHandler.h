#pragma once

#include "General/Quests/Exchange/RewardOnlyHandler.h"

namespace Fernhollow {

class PetsManager;

/// Pays points into a pet's demand for the exchange.
class PetDemandQuestResourcesHandler final : public RewardOnlyHandler {
public:
    explicit PetDemandQuestResourcesHandler(PetsManager& petsManager) : _petsManager(petsManager) {}

    const Type& ElementType() const override;
    /// False, with a warning, when the pet or its demand is missing.
    bool CanGiveResource(QuestElement& element) override;
    bool GiveResource(QuestElement& element, const std::string& reason) override;

private:
    bool Refuse(const std::string& why) const;

    PetsManager& _petsManager;
};

}  // namespace Fernhollow
