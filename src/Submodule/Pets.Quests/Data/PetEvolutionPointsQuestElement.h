/*
 * Declares a reward element and the save record that mirrors it; the amount comes from the base
 * classes, and the pet is the one thing added here.
 */
#pragma once

#include <string>

#include "Architecture/IDUtils/IDBinding.h"
#include "General/Quests/QuestElement.h"

namespace Fernhollow {

class PetEvolutionPointsQuestElementSave final : public QuestElementSave {
public:
    std::string TargetPetID;

    Ref<QuestElement> LoadToInstance() const override;
};

/// A reward of evolution points for one pet.
class PetEvolutionPointsQuestElement final : public QuestElement {
public:
    IDBinding TargetPetID;

    Ref<QuestElementSave> Save() const override;
    void Load(const QuestElementSave& save) override;
};

}  // namespace Fernhollow
