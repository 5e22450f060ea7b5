/*
 * Checks a kind of pet once it has loaded, and describes its settings and evolution levels to
 * reflection. A kind with bad levels throws at that point, with its ID in the message, so that
 * code using the levels later need not check again.
 */
#include "Core/Pets/Settings/PetSettings.h"

#include <stdexcept>

#include "Core/Pets/Settings/PetInteractionsSettings.h"
#include "Core/Pets/Settings/PetStateSettings.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Sprite.h"

namespace Fernhollow {

void PetSettings::WhenLoaded() {
    // A new pet takes its demands from the first level, and the inbox takes its view from there
    // with front(), which must not be called on an empty list.
    if (EvolutionSettings.empty()) throw std::runtime_error("The pet " + ID + " has no evolution levels");
    for (const EvolutionLevelSettings& level : EvolutionSettings) {
        // Equal bounds pass: a level from 100 to 100 is accepted, while one from 100 to 50 throws.
        if (level.MaxRange < level.MinRange) throw std::runtime_error("The pet " + ID + " has a reversed point range");
    }
}

DESCRIBE(EvolutionRewardSettings) {
    using S = EvolutionRewardSettings;
    type.Field("Icon", &S::Icon)
        .Field("ExchangeElements", &S::ExchangeElements)
        .Field("RequiredPoints", &S::RequiredPoints);
}

DESCRIBE(EvolutionLevelSettings) {
    using S = EvolutionLevelSettings;
    type.Field("Avatar", &S::Avatar)
        .Field("MoodAvatars", &S::MoodAvatars)
        .Field("EvolutionPrice", &S::EvolutionPrice)
        .Field("Demands", &S::Demands)
        .Field("MoodCoefficients", &S::MoodCoefficients)
        .Field("InteractionsSettings", &S::InteractionsSettings)
        .Field("ViewTemplateRef", &S::ViewTemplateRef)
        .Field("AnimationStateSettings", &S::AnimationStateSettings)
        .Field("MaxQuestsCount", &S::MaxQuestsCount)
        .Field("RewardsList", &S::RewardsList)
        .Field("FinalRewardIcon", &S::FinalRewardIcon)
        .Field("FinalReward", &S::FinalReward)
        .Field("MinRange", &S::MinRange)
        .Field("MaxRange", &S::MaxRange);
}

DESCRIBE(PetSettings) {
    type.Field("Name", &PetSettings::Name)
        .Field("Preview", &PetSettings::Preview)
        .Field("EvolutionSettings", &PetSettings::EvolutionSettings)
        .Field("DemandStateTriggerSettings", &PetSettings::DemandStateTriggerSettings);
}

}  // namespace Fernhollow
