#include "Submodule/MergeTutorial/Activities/SpawnerCooldownActivity.h"

#include "Core/Merge/Generators/IMergeItemSpawner.h"
#include "Core/Merge/Generators/MergeItemSpawnerCooldownBehaviour.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Engine/Reflection/Describe.h"
#include "General/Entities/EntityInstance.h"
#include "General/Tutorials/TutorialsManager.h"
#include "Submodule/MergeView/Input/IMergeDragInput.h"
#include "Submodule/MergeView/Input/MergeSelectionController.h"
#include "Subsystem/Timers/Timer.h"

namespace Fernhollow {

void SpawnerCooldownActivity::Start() {
    _generator = _selection.SelectedItem();
    if (!IsRecharging()) return SkipChain();
    _recharge = _generator->GetBehaviour<MergeItemSpawnerCooldownBehaviour>()->cooldown;
    _recharge->OnComplete.Add(this, &SpawnerCooldownActivity::HandleRechargeComplete);
    _dragInput.Disable();
    _lossWatch = SkipWhenLost();
}

void SpawnerCooldownActivity::End() {
    _lossWatch.Stop();
    _outcomeRead.Stop();
    if (_recharge) _recharge->OnComplete.Remove(this, &SpawnerCooldownActivity::HandleRechargeComplete);
    _dragInput.Enable();
}

bool SpawnerCooldownActivity::IsLost() const {
    const auto& item = MergeItemBaseBehaviour::Of(*_generator);
    return item.IsGone() || !item.FindCell();
}

bool SpawnerCooldownActivity::IsRecharging() const {
    if (!_generator || IsLost()) return false;
    const auto* recharge = _generator->GetBehaviour<MergeItemSpawnerCooldownBehaviour>();
    return recharge && recharge->cooldown && recharge->cooldown->IsActive() && recharge->Spawner->Amount == 0;
}

/// The generator listens to the timer again after each step, and from then on hears its end after this activity. So
/// the outcome is read once the frame has passed: by then the step's charges are counted, and a step that added none
/// has started the same timer again, for the player to wait on.
void SpawnerCooldownActivity::HandleRechargeComplete() {
    _outcomeRead.Stop();
    _outcomeRead = SkipUnlessRecharging();
}

Task<> SpawnerCooldownActivity::SkipUnlessRecharging() {
    co_await NextFrame();
    if (!IsRecharging()) SkipChain();
}

/// A generator taken off the board drops its timer without completing it, and the board would take no input again.
/// It is noticed between moves, since the chain must not end while the board is half changed.
Task<> SpawnerCooldownActivity::SkipWhenLost() {
    while (!IsLost()) co_await NextFrame();
    SkipChain();
}

void SpawnerCooldownActivity::SkipChain() {
    _tutorials.SkipCurrentChain(GetSettings<SpawnerCooldownActivitySettings>()->SkipWithCompletion);
}

DESCRIBE(SpawnerCooldownActivity) {}
DESCRIBE(SpawnerCooldownActivitySettings) {
    type.Field("SkipWithCompletion", &SpawnerCooldownActivitySettings::SkipWithCompletion);
}

}  // namespace Fernhollow
