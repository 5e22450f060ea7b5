/*
 * Gives the generation steps their lookups and their log text. RequirementOf lets a step find what
 * the wish asks for already, FindDifficulty fetches the number that CalcDemandPoints divides by,
 * and Trace joins the whole state with a step's own details. None of it changes the state, so it
 * can be called between steps, even before a demand, chain or settings have been chosen.
 */
#include "Submodule/Pets.Quests/Generator/QuestGeneration.h"

#include <fmt/ranges.h>

#include "Architecture/Logger/Log.h"
#include "Core/Merge/Chains/MergeChainSettings.h"
#include "Core/Pets/Model/PetDemand.h"

namespace Fernhollow {

// Items are matched by ID, so another object for the same item finds the same requirement.
MergeItemQuestElement* QuestGeneratorState::RequirementOf(const EntityModel& item) const {
    for (const auto& requirement : QuestRequires) {
        if (requirement->entityModel->ID == item.ID) return requirement;
    }
    return nullptr;
}

std::string QuestGeneratorState::DescribeRequires(std::string_view separator) const {
    std::vector<std::string> entries;
    entries.reserve(QuestRequires.size());
    for (const auto& each : QuestRequires)
        entries.push_back(fmt::format("{}:{}", each->entityModel->AssetName, each->amount));
    return fmt::format("{}", fmt::join(entries, separator));
}

// The result points into the settings and has to be checked before it is read; CalcDemandPoints
// turns null into 0 points.
const float* QuestGeneration::FindDifficulty() const {
    const float* difficulty = settings.QuestDifficultByPlayerLevel.Find(args.PlayerLevel);
    if (!difficulty)
        Log::Error("difficultMultiplier not found, PlayerLevel: {0} difficultMultiplier: {1}", args.PlayerLevel, 0);
    return difficulty;
}

// Whatever is not chosen yet prints as empty text. The settings name appears only for a chain that
// carries such settings.
std::string QuestGeneration::GetDebugInfo(std::string_view moduleName) const {
    const MergeChainModel* chain = state.SelectedMergeChain;
    const bool isWeighed = chain && chain->GetSettings<QuestMergeChainModelSettings>();
    return fmt::format(
        "Module: {}\n"
        "state.MainDemand: {}\n"
        "state.ItemDifficult: {}\n"
        "state.CurrentQuestSettings: {}\n"
        "state.CurrentQuestSettingsIndex: {}\n"
        "state.SelectedMergeChain: {} settings: {}\n"
        "state.QuestRequires: {}\n",
        moduleName, state.MainDemand ? state.MainDemand->ID() : "", state.ItemDifficult,
        state.CurrentQuestSettings ? state.CurrentQuestSettings->ToString() : "", state.CurrentQuestSettingsIndex,
        chain ? chain->AssetName : "", isWeighed ? "Fernhollow.Submodule.Pets.Quests.QuestMergeChainModelSettings" : "",
        state.DescribeRequires(","));
}

void QuestGeneration::Trace(std::string_view moduleName, const std::string& details) const {
    if (printDebugLogs) Log::Info(GetDebugInfo(moduleName) + details);
}

}  // namespace Fernhollow
