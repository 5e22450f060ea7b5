/*
 * Plays the board's effects, each kind from its own pool, and moves the hover glow from cell to
 * cell. Glow and afterglow are remembered by cell view, so that coming back to a cell restarts an
 * effect that is still there instead of laying a second one over it. The last hovered view links
 * the calls: ApplyHoverFx ends its glow before it lights the next.
 */
#include "Submodule/MergeView/Effects/MergeBoardFXManager.h"

#include "Architecture/Pooling/PoolsManager.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Engine/Reflection/Describe.h"
#include "General/Entities/EntityInstance.h"
#include "Submodule/MergeView/Board/BoardCellView.h"
#include "Submodule/MergeView/MergeViewSettings.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Audio/SoundCoreManager.h"

namespace Fernhollow {

namespace {

/// The lowest level that a merge makes, which has the first of the merge sounds.
constexpr int FirstMergedLevel = 2;

}  // namespace

MergeBoardFXManager::MergeBoardFXManager(AssetsManager& assetsManager, SoundCoreManager& soundManager,
                                         PoolsManager& poolsManager)
    : _soundManager(soundManager),
      _settings(assetsManager.RequireModuleSettings<MergeViewSettings>()),
      _mergeFXPool(poolsManager, _settings.MergeFX, 3),
      _potentialMergeTipFX(poolsManager, _settings.PotentialMergeTipFX, 10),
      _generatorIdleFX(poolsManager, _settings.GeneratorIdleFX, 5),
      _resourceMaxLevelFX(poolsManager, _settings.ResourceMaxLevelFX, 5),
      _hoverFXPool(poolsManager, _settings.HoverFX, 10),
      _hoverEndFXPool(poolsManager, _settings.HoverEndFX) {}

FXHolder* MergeBoardFXManager::CreateMergeFx(const EntityInstance& item) {
    const int level = MergeItemBaseBehaviour::Of(item).settings->itemLevel;
    // A result of level 2 asks for sound 0, and one of level 5 for sound 3. The sound does not
    // depend on the item having a view.
    _soundManager.TryPlayOne(SoundSlot::MergeMerge, level - FirstMergedLevel);
    return item.viewObject ? _mergeFXPool.PlayOn(*item.viewObject) : nullptr;
}

FXHolder* MergeBoardFXManager::CreatePotentialMergeTipFX(BoardCellView& cellView) {
    return _potentialMergeTipFX.PlayUnder(cellView.GetObject());
}

void MergeBoardFXManager::ApplyHoverFx(BoardCellView* cellView) {
    // Without this, each further call for the same cell would end its glow and light it again.
    if (_lastHoveredCellFX == cellView) return;
    StopHoverFx();
    _lastHoveredCellFX = cellView;
    if (!cellView) return;

    PlacedEffect& glow = _hoverCellsFX[cellView];
    if (!glow.Replay()) glow = _hoverFXPool.PlayUnder(cellView->GetObject());
}

void MergeBoardFXManager::StopHoverFx() {
    // Forgotten at once, so a second stop in a row does nothing.
    const BoardCellView* cellView = std::exchange(_lastHoveredCellFX, nullptr);
    if (!cellView) return;

    // With an end effect the glow is cut off at once and the afterglow takes its place; without
    // one it is left to fade.
    _hoverCellsFX[cellView].End(static_cast<bool>(_hoverEndFXPool));
    PlacedEffect& afterglow = _hoverEndCellsFX[cellView];
    // Without an end effect PlayUnder gives null, and the handle stays empty.
    if (!afterglow.Replay()) afterglow = _hoverEndFXPool.PlayUnder(cellView->GetObject());
}

DESCRIBE(MergeBoardFXManager) {}

}  // namespace Fernhollow
