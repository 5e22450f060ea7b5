/*
 * Starts the flight of one reward, wrapped in a quest made just for it because CreateFX takes a
 * quest.
 */
#include "Game/Levels/RewardFlight.h"

#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "General/Quests/Quest.h"
#include "Submodule/FXMediator/FXMediator.h"

namespace Fernhollow {

void FlyReward(FXCollectBonusManager& effects, const FXMediator& mediator, QuestElement& reward, SceneObject& from,
               FXCollectBonusManager::Callback onLanded) {
    const auto single = New<Quest>();
    single->rewards.emplace_back(reward);
    // Only a merge item gets an explicit end; other rewards pass null.
    SceneObject* end = reward.As<MergeItemQuestElement>() ? mediator.MergeItemEndTransform() : nullptr;
    effects.CreateFX(single, &from, end, std::move(onLanded));
}

}  // namespace Fernhollow
