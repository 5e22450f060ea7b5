#pragma once

#include <string>
#include <vector>

#include "Architecture/IDUtils/IDBinding.h"
#include "Engine/Object/OrderedMap.h"
#include "General/Quests/Quest.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"

namespace Fernhollow {

/// How hard the generated wishes of one kind of pet are.
class PetQuestSettings final : public Asset {
public:
    /// The difficulty of one wish.
    struct Settings {
        std::string ToString() const;

        /// The evolution points that it pays.
        int InteractionPoints = 0;
        float MainItemDifficult = 0;
        /// One for each further item.
        std::vector<float> AdditionalItemsDifficult;
    };

    struct QuestSettings {
        int DemandPointsMultiplier = 0;
        /// Successive wishes cycle through these.
        std::vector<PetQuestSettings::Settings> Settings;
    };

    IDBinding PetId;
    /// By evolution level.
    OrderedMap<int, QuestSettings> SettingsByLevel;
};

/// The scripted wishes of one kind of pet.
class PetQuestChain final : public Asset {
public:
    IDBinding PetID;
    /// By evolution level, in the order in which they are handed out. IDs are unique over all chains.
    OrderedMap<int, std::vector<Ref<Quest>>> QuestsByLevel;
};

class PetStartedQuestsSettings final : public ModuleSettings {
public:
    std::vector<Ref<PetQuestChain>> Chains;
};

}  // namespace Fernhollow
