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
    _dragInput.Disable();
    _wait = AwaitRecharge();
}

void SpawnerCooldownActivity::End() {
    _wait.Stop();
    _dragInput.Enable();
}

bool SpawnerCooldownActivity::IsRecharging() const {
    if (!_generator) return false;
    const auto& item = MergeItemBaseBehaviour::Of(*_generator);
    if (item.IsGone() || !item.FindCell()) return false;
    const auto* recharge = _generator->GetBehaviour<MergeItemSpawnerCooldownBehaviour>();
    return recharge && recharge->cooldown && recharge->cooldown->IsActive() && recharge->Spawner->Amount == 0;
}

Task<> SpawnerCooldownActivity::AwaitRecharge() {
    do {
        co_await NextFrame();
    } while (IsRecharging());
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
