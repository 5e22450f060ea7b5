#pragma once

#include <string>
#include <vector>

#include "Core/Pets/Settings/DemandSettings.h"
#include "General/Quests/QuestElement.h"
#include "Subsystem/AssetsManager/ReferencedAsset.h"

namespace Fernhollow {

class PetAnimationStateSettings;
class PetDemandStateTriggerSettings;
class PetInteractionsSettings;

/// A gift on the way through an evolution level.
struct EvolutionRewardSettings {
    Ref<Sprite> Icon;
    QuestElements ExchangeElements;
    int RequiredPoints = 0;
};

using EvolutionRewards = std::vector<const EvolutionRewardSettings*>;

/// One stage of a pet's life.
struct EvolutionLevelSettings {
    Ref<Sprite> Avatar;
    std::vector<Ref<Sprite>> MoodAvatars;
    /// The price of evolving out of this level.
    Ref<QuestElement> EvolutionPrice;
    std::vector<Ref<DemandSettings>> Demands;
    /// What gained evolution points are multiplied by, for each mood.
    std::vector<float> MoodCoefficients;
    /// The default ones apply when there are none.
    Ref<PetInteractionsSettings> InteractionsSettings;
    ReferencedAsset<SceneObject> ViewTemplateRef;
    Ref<PetAnimationStateSettings> AnimationStateSettings;
    int MaxQuestsCount = 1;
    /// In rising order of their points.
    std::vector<EvolutionRewardSettings> RewardsList;
    Ref<Sprite> FinalRewardIcon;
    QuestElements FinalReward;
    /// The evolution points with which the level begins, and at which it is complete.
    int MinRange = 0;
    int MaxRange = 0;
};

/// A kind of pet.
class PetSettings final : public Asset, public IIDKeeper {
public:
    std::string Name;
    ReferencedAsset<SceneObject> Preview;
    std::vector<EvolutionLevelSettings> EvolutionSettings;
    Ref<PetDemandStateTriggerSettings> DemandStateTriggerSettings;

    void WhenLoaded() override;
};

}  // namespace Fernhollow
