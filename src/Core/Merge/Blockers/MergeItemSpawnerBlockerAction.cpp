/*
 * Drives one button that has two uses, depending on whether the blocker's timer is running. Before
 * that it shows the full wait and starts it; during it, it shows the time left and the price, and
 * pays to skip. Init must pick the item first; without a blocker the texts are empty and the
 * action does nothing.
 */
#include "Core/Merge/Blockers/MergeItemSpawnerBlockerAction.h"

#include "Core/Merge/Blockers/MergeItemSpawnerBlockerBehaviour.h"
#include "Engine/Reflection/Describe.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "General/Quests/Exchange/ExchangeManager.h"
#include "Subsystem/Timers/TimerFormat.h"

namespace Fernhollow {

void MergeItemSpawnerBlockerAction::Construct(ExchangeManager& exchangeManager) {
    _exchangeManager = exchangeManager;
}

void MergeItemSpawnerBlockerAction::Init(EntityInstance& item) {
    _blocker = item.GetBehaviour<MergeItemSpawnerBlockerBehaviour>();
    Follow(_blocker ? _blocker->UnlockTimer() : nullptr);
}

bool MergeItemSpawnerBlockerAction::Active() const {
    // Holds for a blocker that is opening, or for a closed one while no other is opening.
    return _blocker && _blocker->status != MergeItemSpawnerBlockerStatus::Opened && !_blocker->IsSomeOpening();
}

bool MergeItemSpawnerBlockerAction::IsOpening() const {
    return _blocker && _blocker->UnlockTimer();
}

std::string MergeItemSpawnerBlockerAction::Title() const {
    if (!_blocker) return {};
    if (!IsOpening()) return _blocker->settings->skipTitle;
    // Fractions are dropped, so 59.9 seconds left are shown as 59.
    return _blocker->settings->openTitle + "\n" +
           TimerFormat::GetCurrentFormat(TruncateToInt(_blocker->UnlockTimer()->Remains()));
}

std::string MergeItemSpawnerBlockerAction::Text() const {
    if (!_blocker) return {};
    if (IsOpening()) return std::to_string(_blocker->settings->skipPrice->amount);
    return TimerFormat::GetCurrentFormat(TruncateToInt(_blocker->settings->unlockDuration));
}

void MergeItemSpawnerBlockerAction::InvokeAction() {
    if (!_blocker || _blocker->Item().IsGone()) return;
    if (IsOpening()) {
        // The price is taken before the skip; if it cannot be paid, the timer runs on.
        if (!_exchangeManager->TryTakeResource(*_blocker->settings->skipPrice, "SkipBlockerTimer")) return;
        _blocker->SkipUnlocking();
    } else if (_blocker->status != MergeItemSpawnerBlockerStatus::Closed || !_blocker->TryStartUnlocking()) {
        return;
    }
    // Reached only after a successful skip or start.
    InvokeChanged();
}

DESCRIBE(MergeItemSpawnerBlockerAction) {
    type.Property("IsOpening", &MergeItemSpawnerBlockerAction::IsOpening);
}

}  // namespace Fernhollow
