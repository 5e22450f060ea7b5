/*
 * Describes the tuning data of pet quests to the reflection system, from a single wish's
 * difficulty up to the list of scripted chains, and formats one difficulty as text. The strings
 * name the fields, so each has to stay paired with its member.
 */
#include "Submodule/Pets.Quests/Data/PetQuestSettings.h"

#include <fmt/ranges.h>

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

std::string PetQuestSettings::Settings::ToString() const {
    // Gives, for instance, "MainItemDifficult: 4.5; AdditionalItemsDifficult: 1.5,2.5"; the points
    // are left out.
    return fmt::format("MainItemDifficult: {}; AdditionalItemsDifficult: {}", MainItemDifficult,
                       fmt::join(AdditionalItemsDifficult, ","));
}

DESCRIBE(PetQuestSettings::Settings) {
    using Self = PetQuestSettings::Settings;
    type.Field("InteractionPoints", &Self::InteractionPoints)
        .Field("MainItemDifficult", &Self::MainItemDifficult)
        .Field("AdditionalItemsDifficult", &Self::AdditionalItemsDifficult);
}

DESCRIBE(PetQuestSettings::QuestSettings) {
    using Self = PetQuestSettings::QuestSettings;
    // Self::Settings is the vector member here, not the struct of the same name.
    type.Field("DemandPointsMultiplier", &Self::DemandPointsMultiplier).Field("Settings", &Self::Settings);
}

DESCRIBE(PetQuestSettings) {
    type.Field("PetId", &PetQuestSettings::PetId).Field("SettingsByLevel", &PetQuestSettings::SettingsByLevel);
}

DESCRIBE(PetQuestChain) {
    type.Field("PetID", &PetQuestChain::PetID).Field("QuestsByLevel", &PetQuestChain::QuestsByLevel);
}

DESCRIBE(PetStartedQuestsSettings, "Fernhollow.Submodule.Pets.Quests.PetStartedQuestsSettings") {
    type.Field("Chains", &PetStartedQuestsSettings::Chains);
}

}  // namespace Fernhollow
