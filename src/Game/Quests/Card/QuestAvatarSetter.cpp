/*
 * Finds the pet that a quest belongs to and shows its avatar, or clears the sprite when there is
 * none. Construct must supply the source before a quest is bound.
 */
#include "Game/Quests/Card/QuestAvatarSetter.h"

#include "Core/Pets/Model/Pet.h"
#include "Core/Pets/Model/PetEvolutionLevel.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "General/Quests/Quest.h"
#include "Submodule/Pets.Quests/PetsQuestsSource.h"

namespace Fernhollow {

void QuestAvatarSetter::Construct(PetsQuestsSource& petsQuestsSource) {
    _petsQuestsSource = petsQuestsSource;
}

void QuestAvatarSetter::SetModel(IModel* model) {
    ViewModel::SetModel(model);
    // A model of another type is still bound by the base class but leaves the avatar as it was.
    if (auto* quest = Cast<Quest>(model)) SetPetAvatarByQuest(*quest);
}

void QuestAvatarSetter::SetPetAvatarByQuest(Quest& quest) {
    const Pet* pet = _petsQuestsSource->PetByQuest(quest);
    Avatar->SetSprite(pet ? pet->Evolution().Avatar() : nullptr);
}

DESCRIBE(QuestAvatarSetter) {
    type.Field("Avatar", &QuestAvatarSetter::Avatar);
}

}  // namespace Fernhollow
