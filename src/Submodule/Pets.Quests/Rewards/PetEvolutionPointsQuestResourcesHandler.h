#pragma once

#include "General/Quests/Exchange/RewardOnlyHandler.h"

namespace Fernhollow {

class Pet;
class PetsManager;

/// Gives and takes a pet's evolution points for the exchange. What is given is scaled by the pet's mood.
class PetEvolutionPointsQuestResourcesHandler final : public RewardOnlyHandler {
public:
    explicit PetEvolutionPointsQuestResourcesHandler(PetsManager& petsManager) : _petsManager(petsManager) {}

    const Type& ElementType() const override;
    bool CanGiveResource(QuestElement& element) override { return TargetOf(element) != nullptr; }
    bool GiveResource(QuestElement& element, const std::string& reason) override;

    bool CanTakeResource(QuestElement& element) override;
    bool CanTakeResources(const QuestElements& elements) override;
    bool TakeResource(QuestElement& element, const std::string& reason) override;
    bool TakeResources(const QuestElements& elements, const std::string& reason) override;

private:
    Pet* TargetOf(const QuestElement& element) const;

    PetsManager& _petsManager;
};

}  // namespace Fernhollow
