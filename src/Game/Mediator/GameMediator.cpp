/*
 * Translates game events into their visible consequences. Many of the methods just pick a tutorial
 * trigger and hand it to Fire, the one place that calls the tutorials manager; the rest open a
 * window, show a toast or give rewards. The class keeps no state of its own beyond its handles to
 * four services.
 */
#include "Game/Mediator/GameMediator.h"

#include "Core/Pets/ObjectSource.h"
#include "Core/Pets/Settings/PetSettings.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Camera.h"
#include "Engine/Services/IReachability.h"
#include "Engine/Services/Services.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/Rewards/RewardsManager.h"
#include "Game/Shop/Energy/BuyEnergyWindow.h"
#include "General/Tutorials/GameTutorialTriggerType.h"
#include "General/Tutorials/TutorialsManager.h"
#include "Submodule/MergeView/MergeWindowType.h"
#include "Subsystem/MVVM/Collections/ViewModelCollection.h"
#include "Subsystem/Popup/PopUpManager.h"
#include "Subsystem/UI/UIManager.h"
#include "Subsystem/UI/UIWindow.h"
#include "Subsystem/UI/UIWindowType.h"
#include "Subsystem/UI/Windows/InfoWindow.h"

namespace Fernhollow {

using Trigger = GameTutorialTriggerType;

// Only the handles are stored; none of the services is used until a method needs it.
GameMediator::GameMediator(Lazy<UIManager> uiManager, Lazy<TutorialsManager> tutorialsManager,
                           Lazy<RewardsManager> rewardsManager, Lazy<PopUpManager> popupManager)
    : _uiManager(uiManager),
      _tutorialsManager(tutorialsManager),
      _rewardsManager(rewardsManager),
      _popupManager(popupManager) {}

// True means only that the network is reachable. When it is not, the flag decides whether the
// player is told, and the answer is false either way.
bool GameMediator::CanStartInAppPurchase(bool isShowWindow) {
    if (Services::Get<IReachability>().IsReachable()) return true;
    if (!isShowWindow) return false;
    const auto notice = New<InfoWindow::WindowParams>();
    notice->CaptionText = "No internet";
    notice->DescriptionText = "Internet connection not found";
    _uiManager->Show(UIWindowType::Info, notice);
    return false;
}

void GameMediator::GameStarted() {
    Fire(Trigger::GameStarted);
}

void GameMediator::GameStateSwitched(bool closeWindows) {
    // Closing comes before the trigger, so that this call cannot close a window which a tutorial
    // opens in response.
    if (closeWindows) _uiManager->CloseAllWindows(false);
    Fire(Trigger::GameStateSwitched);
}

void GameMediator::NotEnoughEnergy(const std::optional<MultiEnum>& callReason) {
    const auto params = New<BuyEnergyWindow::WindowParams>();
    // The window always receives a reason: a missing one becomes None.
    params->CallReason = callReason.value_or(NotEnoughEnergyCallReason::None);
    _uiManager->Show(MergeWindowType::NOT_ENOUGH_ENERGY_WINDOW, params);
}

void GameMediator::NoSpaceOnBoard(int slotIndex) {
    // The toast should appear over the slot concerned. The active window is not checked to be a
    // bag; whichever it is, its first collection found is used.
    const UIWindow* bag = _uiManager->activeWindow();
    const auto* slots = bag ? bag->GetObject().GetComponentInChildren<ViewModelCollection>() : nullptr;
    const auto buttons = slots ? slots->GetObject().GetComponentsInChildren<Button>() : std::vector<Button*>();
    // The index counts the buttons found under the collection, so an extra button among them would
    // shift the position. With five buttons, slot 3 gives the fourth; with three, or with no
    // window or collection, the toast goes to the centre of the camera's view.
    SayNeedSpace(HasIndex(buttons, slotIndex) ? buttons[slotIndex]->GetObject().Position()
                                              : Camera::Main().View().Center());
}

void GameMediator::ItemSpawned() {
    Fire(Trigger::ItemSpawned);
}

void GameMediator::ItemSpawnedFromRewardQueue() {
    Fire(Trigger::ItemSpawnedFromRewardQueue);
}

void GameMediator::ItemsMerged() {
    Fire(Trigger::ItemsMerged);
}

void GameMediator::SpawnerIsEmpty() {
    // The trigger has a different name from the event: tutorials for an empty spawner must listen
    // for SpawnerOnCooldown.
    Fire(Trigger::SpawnerOnCooldown);
}

void GameMediator::PetReadyToEvolute() {
    Fire(Trigger::PetReadyToEvolute);
}

void GameMediator::PetEvolutionLevelChanged() {
    Fire(Trigger::PetLevelUP);
}

void GameMediator::GivePetEvolutionRewards(const EvolutionRewards& rewards) {
    // The gifts are joined in order so that the manager gets one call: gifts of two and three
    // elements make one list of five. With no gifts the call is still made, with an empty list.
    QuestElements elements;
    for (const EvolutionRewardSettings* gift : rewards) {
        elements.insert(elements.end(), gift->ExchangeElements.begin(), gift->ExchangeElements.end());
    }
    _rewardsManager->GiveRewards(elements, Value(ObjectSource::EvolutionReward).ToString());
}

void GameMediator::PetInteractionPointAdded() {
    Fire(Trigger::PetInteractionPointAdded);
}

void GameMediator::QuestReadyToComplete() {
    Fire(Trigger::QuestReadyToComplete);
}

void GameMediator::QuestComplete() {
    Fire(Trigger::QuestComplete);
}

void GameMediator::WindowOpened() {
    Fire(Trigger::WindowOpened);
}

void GameMediator::WindowClosed() {
    Fire(Trigger::WindowClosed);
}

void GameMediator::Fire(const MultiEnum& trigger) const {
    _tutorialsManager->TryStartTutorial(trigger);
}

// Before the interface has loaded the message is dropped, not kept for later.
void GameMediator::SayNeedSpace(Vec2 position) const {
    // The toasts come with the interface scene, and a chest can find the board full before that has loaded.
    if (_uiManager->IsLoaded) _popupManager->CreateMessage("Need Space", position);
}

// There are no fields to describe, as the services come through the constructor.
DESCRIBE(GameMediator) {}

}  // namespace Fernhollow
