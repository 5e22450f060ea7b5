#pragma once

#include <string>

#include "Architecture/IDUtils/IDBinding.h"
#include "General/Quests/QuestElement.h"

namespace Fernhollow {

class PetDemandQuestElementSave final : public QuestElementSave {
public:
    std::string TargetPetID;
    std::string TargetDemandID;
    bool WithCoefficient = false;

    Ref<QuestElement> LoadToInstance() const override;
};

/// A reward of points for one need of one pet.
class PetDemandQuestElement final : public QuestElement {
public:
    IDBinding TargetPetID;
    IDBinding TargetDemandID;
    /// The amount is multiplied by the need's increase coefficient when it is paid.
    bool WithCoefficient = false;

    Ref<QuestElementSave> Save() const override;
    void Load(const QuestElementSave& save) override;
};

}  // namespace Fernhollow
