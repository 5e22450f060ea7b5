/*
 * Bounces a pair of mergeable items on each lap of a timer while the merge view is active. A lap
 * keeps the remembered pair or asks the finder for a new one, then hands both items to the
 * animator. The destruction of either item empties the pair between laps.
 */
#include "Submodule/MergeView/Hints/MergeTipController.h"

#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/MergeView/Items/IMergeItemView.h"
#include "Submodule/MergeView/MergeViewActivationManager.h"
#include "Submodule/MergeView/MergeViewAnimator.h"
#include "Submodule/MergeView/MergeViewSettings.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/FX/AnimationProfile.h"
#include "Subsystem/FX/FXManager.h"
#include "Subsystem/Timers/Timer.h"

namespace Fernhollow {

MergeTipController::MergeTipController(MergeViewActivationManager& mergeViewActivationManager,
                                       MergeViewAnimator& mergeViewAnimator, BoardsManager& boardsManager,
                                       ItemsManager& itemsManager, FXManager& fxManager, AssetsManager& assetsManager)
    : _mergeViewActivationManager(mergeViewActivationManager),
      _mergeViewAnimator(mergeViewAnimator),
      _boardsManager(boardsManager),
      _itemsManager(itemsManager),
      _settings(assetsManager.RequireModuleSettings<MergeViewSettings>()) {
    _itemsManager.OnItemDestroyed.Add(this, &MergeTipController::HandleItemDispose);

    // The longer of the bounce's time and the configured delay sets the interval: 2 and 5 give 5.
    const AnimationProfile* bounce = fxManager.ProfileBySlot(AnimationSlots::MergeBounceTip);
    // The laps that pass while the game is away count as one: a day has thousands.
    _timer = New<Timer>(std::max(bounce ? bounce->time : 0, _settings.mergeTipDelay), -1, true, false);
    _timer->OnElapsed.Add(this, &MergeTipController::HandleTimeElapsed);
}

void MergeTipController::Dispose() {
    _itemsManager.OnItemDestroyed.RemoveAll(this);
    _timer->Dispose();
}

void MergeTipController::HandleTimeElapsed() {
    if (!_mergeViewActivationManager.Active() || !Enabled) return;
    // _cycle starts at 0, so the first lap looks. With mergeTipCycles at 3 the lap that finds a
    // pair bounces it, two more laps bounce it at 2 and 1, and the next reaches 0 and looks again.
    if (--_cycle < 1 || !_pair) {
        _cycle = _settings.mergeTipCycles;
        _pair = _finder.FindPair(*_boardsManager.currentBoard, _settings.tipLogic);
    }
    if (!_pair) return;
    _mergeViewAnimator.TipAnimation(IMergeItemView::Of(_pair->first));
    _mergeViewAnimator.TipAnimation(IMergeItemView::Of(_pair->second));
}

void MergeTipController::HandleItemDispose(EntityInstance& item) {
    // An empty pair makes the next lap look again, whatever is left of _cycle.
    if (_pair && (_pair->first == &item || _pair->second == &item)) _pair.reset();
}

DESCRIBE(MergeTipController) {}

}  // namespace Fernhollow
