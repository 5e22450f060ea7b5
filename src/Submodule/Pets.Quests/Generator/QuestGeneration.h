#pragma once

#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "General/Quests/QuestsManager.h"
#include "Submodule/Pets.Quests/Generator/QuestGeneratorSettings.h"

namespace Fernhollow {

class Board;
class IStoredItems;
class Pet;
class PetDemand;

/// What one wish is made from.
struct QuestGeneratorArgs {
    /// Those of every pet.
    QuestList ActiveQuests;
    QuestList CurrentPetQuests;
    int PlayerLevel = 0;
    Weak<Fernhollow::Pet> Pet;
    Weak<Fernhollow::Board> Board;
    Weak<IStoredItems> InventoryModel;
    std::vector<Ref<EntityModel>> ItemsInInbox;
    /// These may not be the main demand.
    std::vector<std::string> DemandBlacklist;
};

/// What has been chosen so far.
struct QuestGeneratorState {
    Ref<PetDemand> MainDemand;
    /// That of the item that is being chosen.
    float ItemDifficult = 0;
    int CurrentQuestSettingsIndex = 0;
    const PetQuestSettings::Settings* CurrentQuestSettings = nullptr;
    int DemandPointsMultiplier = 0;
    /// Where the next item comes from.
    Ref<MergeChainModel> SelectedMergeChain;
    /// One for each item, the main one first.
    std::vector<Ref<MergeItemQuestElement>> QuestRequires;

    /// Null when the item is not required yet.
    MergeItemQuestElement* RequirementOf(const EntityModel& item) const;
    /// "name:amount" for each requirement.
    std::string DescribeRequires(std::string_view separator) const;
};

/// The making of one wish, which the steps of `QuestGeneratorFormulas` carry forward.
struct QuestGeneration {
    const QuestGeneratorArgs& args;
    const Pets::QuestGeneratorSettings& settings;
    QuestGeneratorState state{};
    bool printDebugLogs = false;

    /// The difficulty at the player's level; null, with an error logged, when the settings have none.
    const float* FindDifficulty() const;
    std::string GetDebugInfo(std::string_view moduleName) const;
    /// Writes the state and the details to the debug log, if that is on.
    void Trace(std::string_view moduleName, const std::string& details = {}) const;
};

}  // namespace Fernhollow
