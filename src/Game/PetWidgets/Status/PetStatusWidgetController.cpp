/*
 * Shows a pet's state before a quest takes effect, then animates the bars to the state after it.
 * The pre-complete event stores the quest and pet, blocks input, starts the entrance and fills the
 * widget with the old values. Once the entrance ends, a timed sequence starts the progress
 * animation and finally hides the widget. If that sequence is already playing when the quest
 * completes, the complete event starts the bars itself. Construct must run before the component is
 * enabled, since enabling subscribes to the quests manager.
 */
#include "Game/PetWidgets/Status/PetStatusWidgetController.h"

#include "Core/Pets/Model/Pet.h"
#include "Core/Pets/Model/PetEvolutionLevel.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/PetWidgets/Status/PetStatusWidgetDemands.h"
#include "Game/PetWidgets/Status/PetStatusWidgetEvolution.h"
#include "General/Quests/Quest.h"
#include "General/Quests/QuestsManager.h"
#include "Submodule/Pets.Quests/PetsQuestsSource.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"
#include "Subsystem/UI/ShowHideHelper.h"

namespace Fernhollow {

void PetStatusWidgetController::Construct(QuestsManager& questsManager, PetsQuestsSource& petsQuestsSource) {
    _questsManager = questsManager;
    _petsQuestsSource = petsQuestsSource;
    _helper = New<ShowHideHelper>(*widgetRoot, showTweenAnimator, hideTweenAnimator, false, true);
}

void PetStatusWidgetController::WhenEnabled() {
    _questsManager->OnQuestPreComplete.Add(this, &PetStatusWidgetController::HandleQuestPreComplete);
    _questsManager->OnQuestComplete.Add(this, &PetStatusWidgetController::HandleQuestComplete);
    showTweenAnimator->OnComplete.Add(this, &PetStatusWidgetController::HandleWidgetShowed);
    widgetButton->OnClick.Add(this, &PetStatusWidgetController::HideWidget);
}

void PetStatusWidgetController::WhenDisabled() {
    // The manager is held weakly and may be gone before this component is disabled, so it is
    // tested before unsubscribing.
    if (_questsManager) {
        _questsManager->OnQuestPreComplete.RemoveAll(this);
        _questsManager->OnQuestComplete.RemoveAll(this);
    }
    if (!showTweenAnimator || !widgetButton) return;
    showTweenAnimator->OnComplete.RemoveAll(this);
    widgetButton->OnClick.RemoveAll(this);
    HideWidget();
}

void PetStatusWidgetController::WhenDestroyed() {
    if (_helper) _helper->Dispose();
}

void PetStatusWidgetController::HandleQuestPreComplete(Quest& quest) {
    _currentQuest = quest;
    // A villager's order is no mistake, which the source would take it for.
    _currentPet = quest.Category == PetsQuestsSource::CATEGORY ? _petsQuestsSource->PetByQuest(quest) : nullptr;
    if (!_currentPet) return;
    ShowWidget();
    // The previous run is ended before the new pet is filled in. Otherwise its callbacks could
    // still draw over the new values.
    _progressSequence.Kill(true);
    SetPetInfo(*_currentPet);
}

// During the entrance _showSequence is not playing yet, so this does nothing and
// HandleWidgetShowed starts the bars later.
void PetStatusWidgetController::HandleQuestComplete(Quest& quest) {
    // A widget that is on the screen already does not come in again, so nothing else would start the bars.
    if (_currentQuest.Get() == &quest && _showSequence.IsPlaying()) PlayProgressTweenSequence();
}

void PetStatusWidgetController::HandleWidgetShowed() {
    _showSequence.Kill();
    _showSequence = Sequence::Create();
    // With 1 for the progress and 2 for the hide delay, the widget stays for 3 after its entrance.
    // The bars start at the beginning of that time, not at its end.
    _showSequence.AppendInterval(ShowDurationTime())
        .OnStart(this, &PetStatusWidgetController::PlayProgressTweenSequence)
        .OnComplete(this, &PetStatusWidgetController::HideWidget);
}

void PetStatusWidgetController::ShowWidget() {
    BlockInput(true);
    _helper->Show();
}

void PetStatusWidgetController::HideWidget() {
    // While paused, the end of the timed sequence and a click both stop here, so the input
    // blockers stay on too. UnpauseHide clears the flag first for this reason.
    if (_paused) return;
    _showSequence.Kill();
    _helper->Hide();
    BlockInput(false);
}

void PetStatusWidgetController::UnpauseHide() {
    _paused = false;
    HideWidget();
}

void PetStatusWidgetController::BlockInput(bool blocked) {
    if (questRaycastBlocker) questRaycastBlocker->SetActive(blocked);
    if (mergeInfoRaycastBlocker) mergeInfoRaycastBlocker->SetActive(blocked);
}

void PetStatusWidgetController::SetPetInfo(Pet& pet) {
    UpdatePetAvatar(pet);
    UpdatePetGift(pet);
    petDemands->Reinitialize(pet.Demands());
    petEvolution->Reinitialize(pet);
}

void PetStatusWidgetController::UpdatePetAvatar(const Pet& pet) {
    petImage->SetSprite(pet.Evolution().MoodAvatar(pet.MoodIdx()));
}

void PetStatusWidgetController::UpdatePetGift(const Pet& pet) {
    // Counts the gifts after the next one. With 4 rewards and a current index of 1 it gives 4 - 1
    // - 1 = 2. At index 3 it gives 0, and the label is left blank.
    const int afterNext = CountOf(pet.Evolution().Rewards()) - pet.Evolution().CurrentRewardIdx() - 1;
    _giftCount->SetText(afterNext > 0 ? std::to_string(afterNext) : "");
}

void PetStatusWidgetController::PlayProgressTweenSequence() {
    _progressSequence.Kill(true);
    _progressSequence = Sequence::Create();
    // Both bars read their target values while these sequences are being built, so this has to run
    // after the quest has changed the pet.
    _progressSequence.Join(petEvolution->CreateProgressTweenSequence())
        .Join(petDemands->CreateProgressTweenSequence())
        .OnStart(this, [this] {
            // The avatar changes together with the bars. The pet is held weakly, so it is tested
            // again when the sequence starts.
            if (_currentPet) UpdatePetAvatar(*_currentPet);
        });
}

DESCRIBE(PetStatusWidgetController) {
    type.Field("widgetRoot", &PetStatusWidgetController::widgetRoot)
        .Field("showTweenAnimator", &PetStatusWidgetController::showTweenAnimator)
        .Field("hideTweenAnimator", &PetStatusWidgetController::hideTweenAnimator)
        .Field("widgetButton", &PetStatusWidgetController::widgetButton)
        .Field("questRaycastBlocker", &PetStatusWidgetController::questRaycastBlocker)
        .Field("mergeInfoRaycastBlocker", &PetStatusWidgetController::mergeInfoRaycastBlocker)
        .Field("progressTweenDurationTime", &PetStatusWidgetController::progressTweenDurationTime)
        .Field("hideDelayDurationTime", &PetStatusWidgetController::hideDelayDurationTime)
        .Field("petImage", &PetStatusWidgetController::petImage)
        .Field("petDemands", &PetStatusWidgetController::petDemands)
        .Field("petEvolution", &PetStatusWidgetController::petEvolution)
        .Field("_giftCount", &PetStatusWidgetController::_giftCount);
}

}  // namespace Fernhollow
