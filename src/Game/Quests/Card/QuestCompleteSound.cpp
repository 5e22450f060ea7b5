/*
 * Keeps one subscription to the bound quest's completion, and only while the component is active.
 * Enabling goes through Refresh, which finds the quest again from the model; disabling and
 * disposing take the handler off.
 */
#include "Game/Quests/Card/QuestCompleteSound.h"

#include "Engine/Reflection/Describe.h"
#include "Submodule/Pets.Quests/PetQuestModel.h"
#include "Subsystem/Audio/SoundCoreManager.h"

namespace Fernhollow {

void QuestCompleteSound::Construct(SoundCoreManager& soundCoreManager) {
    _soundCoreManager = soundCoreManager;
}

void QuestCompleteSound::SetModel(IModel* model) {
    if (model) ViewModel::SetModel(model);
}

void QuestCompleteSound::Refresh() {
    ViewModel::Refresh();
    // The old handler comes off before the quest is replaced, so repeated refreshes never make the
    // sound play twice.
    StopListening();
    const auto* petQuest = Cast<PetQuestModel>(Model());
    // A pet quest model is unwrapped to the quest inside it.
    _quest = petQuest ? petQuest->Quest.Get() : Cast<Quest>(Model());
    if (_quest && IsActiveAndEnabled()) _quest->OnComplete.Add(this, &QuestCompleteSound::PlayQuestCompleteSound);
}

void QuestCompleteSound::Dispose() {
    StopListening();
    ViewModel::Dispose();
}

void QuestCompleteSound::StopListening() {
    if (_quest) _quest->OnComplete.Remove(this, &QuestCompleteSound::PlayQuestCompleteSound);
}

void QuestCompleteSound::PlayQuestCompleteSound() {
    if (IsActiveAndEnabled()) _soundCoreManager->TryPlayOne(CompleteSoundSlot);
}

DESCRIBE(QuestCompleteSound) {
    type.Field("CompleteSoundSlot", &QuestCompleteSound::CompleteSoundSlot);
}

}  // namespace Fernhollow
