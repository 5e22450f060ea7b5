/*
 * Turns a change in the pet's demand level into OnChange, and looks the portrait up afresh on each
 * call; without a pet it is null.
 */
#include "Game/Quests/Card/MergeQuestModel.h"

#include "Core/Pets/Model/Pet.h"
#include "Core/Pets/Model/PetEvolutionLevel.h"

namespace Fernhollow {

MergeQuestModel::MergeQuestModel(Pet* pet, std::function<void()> clickAction)
    : _pet(pet), _clickAction(std::move(clickAction)) {
    if (pet) pet->OnDemandLevelChanged.Add(this, [this] { OnChange(); });
}

Sprite* MergeQuestModel::Portrait() const {
    return _pet ? _pet->Evolution().MoodAvatar(_pet->MoodIdx()) : nullptr;
}

}  // namespace Fernhollow
