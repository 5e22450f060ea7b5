/*
 * Points an arrow at a random ready generator once a delay has passed without a drag gesture.
 * Enabling listens to the drag input and starts WaitAndPoint; the start of a gesture hides the
 * arrow and stops the wait, and its end starts a new one. After each delay WaitAndPoint asks
 * TryGetSpawnerCell for a cell, and it ends once it has shown the arrow. Construct has to run
 * before the component is enabled, since the first check already reads the tutorials manager.
 */
#include "Submodule/MergeView/Hints/SpawnerTipController.h"

#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardCell.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Generators/IMergeItemSpawner.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Engine/Async/Wait.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/System/Maths/Random.h"
#include "General/Entities/EntityInstance.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "General/Tutorials/TutorialsManager.h"
#include "Submodule/MergeView/Board/BoardView.h"
#include "Submodule/MergeView/Hints/MergePairs.h"
#include "Submodule/MergeView/Input/MergeDragInput.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

void SpawnerTipController::Construct(MergeDragInput& dragInput, BoardsManager& boardsManager,
                                     TutorialsManager& tutorialsManager, GameResourcesManager& resourcesManager) {
    _dragInput = dragInput;
    _boardsManager = boardsManager;
    _tutorialsManager = tutorialsManager;
    _resourcesManager = resourcesManager;
}

void SpawnerTipController::WhenWoken() {
    _tipGO->SetActive(false);
    _arrowImage->SetSprite(_arrowSprite);
}

void SpawnerTipController::WhenEnabled() {
    if (IsRetired()) return;
    _dragInput->DragBegin.Add(this, &SpawnerTipController::HandleInteractionStart);
    _dragInput->DragEnd.Add(this, &SpawnerTipController::HandleInteractionEnd);
    _timerRoutine = WaitAndPoint();
}

void SpawnerTipController::WhenDisabled() {
    _dragInput->DragBegin.RemoveAll(this);
    _dragInput->DragEnd.RemoveAll(this);
    HideArrow();
}

void SpawnerTipController::HandleInteractionEnd() {
    _timerRoutine.Stop();
    _timerRoutine = WaitAndPoint();
}

Routine SpawnerTipController::WaitAndPoint() {
    // Retirement is checked before each wait and again inside TryGetSpawnerCell, since the
    // tutorial can be completed during the delay.
    while (!IsRetired()) {
        co_await Seconds(_delay);
        if (const BoardCellView* view = TryGetSpawnerCell()) {
            // With _columnIndexForFlip at 5, column 4 gets the plain arrow and column 5 the
            // flipped one.
            co_return ShowArrow(view->GetObject().Position(), view->cell->pos.x >= _columnIndexForFlip);
        }
    }
}

BoardCellView* SpawnerTipController::TryGetSpawnerCell() const {
    const Board& board = *_boardsManager->currentBoard;
    if (_tutorialsManager->IsActiveTutorial() || IsRetired()) return nullptr;
    // The pair search walks the whole board, so it comes after the cheaper checks.
    if (board.EmptyCells.empty() || MergePairs::AnyOn(board)) return nullptr;

    // A copy, so that the erasing below leaves the board's own list alone.
    Board::Cells cells = board.FilledCells.Items();
    std::erase_if(cells, [this](const BoardCell* cell) { return !HasReadyGenerator(*cell); });
    return cells.empty() ? nullptr : _boardView->ViewOf(cells[Random::Shared().Range(0, CountOf(cells))]);
}

bool SpawnerTipController::IsRetired() const {
    return _tutorialsManager->IsChainCompleted(_endTutorialID);
}

bool SpawnerTipController::HasReadyGenerator(const BoardCell& cell) const {
    // Relies on the cell holding an item; the caller passes only filled cells. A generator counts
    // when it has something left, lies under no cover and its cost can be paid.
    const auto* spawner = cell.item->GetBaseBehaviour<IMergeItemSpawner>();
    if (!spawner || spawner->Amount <= 0 || !spawner->Item().covers.empty()) return false;
    return _resourcesManager->CanTakeResource(
        *New<ResourceQuestElement>(spawner->ConsumeType(), spawner->ConsumeAmount()));
}

void SpawnerTipController::ShowArrow(Vec2 position, bool flip) {
    _tipGO->SetActive(true);
    _arrowImage->SetMirrorY(flip);
    // TransformPoint measures from the current position, so the transform goes to the cell first.
    // The rotation is set last and HideArrow puts it back to 0; a rotation left over from before
    // would turn the offset with it.
    _cTransform->SetPosition(position);
    _cTransform->SetPosition(_cTransform->TransformPoint(flip ? _arrowOffsetFlip : _arrowOffset));
    _cTransform->SetRotation(flip ? _arrowRotationFlip : _arrowRotation);
    _animator->Play();
}

void SpawnerTipController::HideArrow() {
    _tipGO->SetActive(false);
    _animator->Stop();
    _cTransform->SetRotation(0);
    _timerRoutine.Stop();
}

DESCRIBE(SpawnerTipController) {
    using Self = SpawnerTipController;
    type.Field("_delay", &Self::_delay)
        .Field("_columnIndexForFlip", &Self::_columnIndexForFlip)
        .Field("_arrowSprite", &Self::_arrowSprite)
        .Field("_arrowOffset", &Self::_arrowOffset)
        .Field("_arrowRotation", &Self::_arrowRotation)
        .Field("_arrowOffsetFlip", &Self::_arrowOffsetFlip)
        .Field("_arrowRotationFlip", &Self::_arrowRotationFlip)
        .Field("_cTransform", &Self::_cTransform)
        .Field("_boardView", &Self::_boardView)
        .Field("_tipGO", &Self::_tipGO)
        .Field("_arrowImage", &Self::_arrowImage)
        .Field("_animator", &Self::_animator)
        .Field("_endTutorialID", &Self::_endTutorialID);
}

}  // namespace Fernhollow
