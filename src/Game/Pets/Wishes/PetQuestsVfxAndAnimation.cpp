/*
 * Stands between the complete buttons and the quest controller: a click plays the sound, burst and
 * animation, waits, and only then completes the quest. Settings and quests are matched by index,
 * so both sides must keep the same order. Refresh plays or stops each place's ready animation, and
 * runs on enabling, on a change of pet and after a completion.
 */
#include "Game/Pets/Wishes/PetQuestsVfxAndAnimation.h"

#include "Engine/Async/Wait.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/Pets/Wishes/PetQuestController.h"
#include "Game/Pets/Wishes/PetQuestViewSettings.h"
#include "Submodule/Pets.Quests/PetQuestModel.h"
#include "Subsystem/Audio/SoundCoreManager.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

void PetQuestsVfxAndAnimation::Construct(SoundCoreManager& soundCoreManager) {
    _soundCoreManager = soundCoreManager;
}

void PetQuestsVfxAndAnimation::WhenWoken() {
    petQuestController->OnPetChanged.Add(this, &PetQuestsVfxAndAnimation::Refresh);
    for (int i = 0; i < CountOf(questsSettings); ++i) {
        // The index is captured by value, as the loop variable is gone by the time of a click.
        questsSettings[i]->CompleteQuestButton->OnClick.Add(this, [this, i] { CompleteQuest(i); });
    }
}

bool PetQuestsVfxAndAnimation::IsReady(int index) const {
    const PetQuestModel* model = petQuestController->QuestByView(index);
    return model && model->CanBeComplete;
}

void PetQuestsVfxAndAnimation::Refresh() {
    for (int i = 0; i < CountOf(questsSettings); ++i) {
        TweenAnimator& animator = *questsSettings[i]->ReadyToCompleteAnimator;
        IsReady(i) ? animator.Play() : animator.Stop();
    }
}

Task<> PetQuestsVfxAndAnimation::CompleteQuest(int index) {
    if (_waiting.Contains(index)) co_return;
    // The quest may have stopped being ready since the last refresh, so the animations are brought
    // up to date instead.
    if (!IsReady(index)) co_return Refresh();

    // Chosen before the wait and held by a Ref, so the quest that was clicked is the one
    // completed, even if the place shows another by then.
    const Ref<PetQuestModel> chosen = petQuestController->QuestByView(index);
    int itemCount = 0;
    // Amounts are added up over all requirements: 1 of one item and 2 of another play the burst
    // for three.
    for (const QuestElement* requirement : chosen->Requires()) itemCount += requirement->amount;
    _soundCoreManager->TryPlayOne(completeQuestSoundSlot);
    questsSettings[index]->PlayBurst(itemCount);
    questsSettings[index]->CompleteAnimator->Play();

    _waiting.Add(index);
    if (questCompletionDelayMs > 0) co_await Milliseconds(questCompletionDelayMs);
    _waiting.Remove(index);
    petQuestController->CompleteQuest(*chosen);
    Refresh();
}

DESCRIBE(PetQuestsVfxAndAnimation) {
    using Effects = PetQuestsVfxAndAnimation;
    type.Field("petQuestController", &Effects::petQuestController)
        .Field("questCompletionDelayMs", &Effects::questCompletionDelayMs)
        .Field("questsSettings", &Effects::questsSettings)
        .Field("completeQuestSoundSlot", &Effects::completeQuestSoundSlot);
}

}  // namespace Fernhollow
