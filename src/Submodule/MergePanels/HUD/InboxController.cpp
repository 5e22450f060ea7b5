/*
 * Mirrors the reward queue in a button that shows the icon of the front item, while a click asks
 * the queue to spawn it. An added reward locks the button for the arrival time before the front
 * item is shown; spawning the last one leaves the content up a little longer before it hides. The
 * queue is followed only between enabling and disabling.
 */
#include "Submodule/MergePanels/HUD/InboxController.h"

#include "Core/Merge/Rewards/RewardsQueueManager.h"
#include "Engine/Async/Wait.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Widgets/Controls/Button.h"
#include "General/Entities/EntityModel.h"

namespace Fernhollow {

namespace {

/// Long enough for a reward to finish flying into the button.
constexpr float ArrivalSeconds = 1.5f;
// How long the emptied widget stays up before it hides.
constexpr float LingerSeconds = 0.5f;

}  // namespace

void InboxController::Construct(RewardsQueueManager& rewardsQueue) {
    _rewardsQueue = rewardsQueue;
}

void InboxController::WhenWoken() {
    _inboxButton->OnClick.Add(this, &InboxController::HandleInboxClick);
}

void InboxController::WhenEnabled() {
    _rewardsQueue->OnRewardAdded.Add(this, &InboxController::RewardsAdded);
    _rewardsQueue->OnRewardSpawned.Add(this, &InboxController::RewardsSpawned);
    ShowFirstItem();
}

void InboxController::WhenDisabled() {
    // A wait left running would later change a disabled widget.
    StopAllRoutines(*this);
    if (!_rewardsQueue) return;
    _rewardsQueue->OnRewardAdded.RemoveAll(this);
    _rewardsQueue->OnRewardSpawned.RemoveAll(this);
}

void InboxController::HandleInboxClick() {
    _rewardsQueue->SpawnItem();
}

void InboxController::RewardsAdded() {
    // A hidden widget appears at once without a picture; a visible one keeps its icon until the
    // wait ends.
    if (!_content->ActiveSelf()) {
        _content->SetActive(true);
        _inboxImage->GetObject().SetActive(false);
    }
    // The wait restarts with each reward: a second one added 1 second after the first shows the
    // item at 2.5 seconds.
    _enableRoutine.Stop();
    _enableRoutine = EnableInboxRoutine();
}

void InboxController::RewardsSpawned() {
    if (!_rewardsQueue->items.empty()) return ShowFirstItem();
    _inboxImage->GetObject().SetActive(false);
    _inboxButton->SetInteractable(false);
    // While a reward is still arriving the content must stay; that routine ends in ShowFirstItem,
    // which settles the visibility.
    if (_enableRoutine.IsDone()) _disableRoutine = DisableInboxRoutine();
}

Routine InboxController::EnableInboxRoutine() {
    // A pending hide would otherwise switch the content off under the arriving reward.
    _disableRoutine.Stop();
    _inboxButton->SetInteractable(false);
    co_await Seconds(ArrivalSeconds);
    ShowFirstItem();
}

Routine InboxController::DisableInboxRoutine() {
    co_await Seconds(LingerSeconds);
    _content->SetActive(false);
}

void InboxController::ShowFirstItem() {
    const auto& items = _rewardsQueue->items;
    _content->SetActive(!items.empty());
    if (items.empty()) return;
    _inboxButton->SetInteractable(true);
    _inboxImage->SetSprite(items.front()->icon);
    _inboxImage->GetObject().SetActive(true);
}

DESCRIBE(InboxController) {
    type.Field("_content", &InboxController::_content)
        .Field("_inboxImage", &InboxController::_inboxImage)
        .Field("_inboxButton", &InboxController::_inboxButton);
}

}  // namespace Fernhollow
