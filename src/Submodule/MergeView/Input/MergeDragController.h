#pragma once

#include <vector>

#include "Engine/Object/Event.h"
#include "Engine/Object/IDisposable.h"
#include "Engine/Object/Ref.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow {

namespace Engine {
class Camera;
}
class BoardCell;
class BoardsManager;
class BoardView;
class EntityInstance;
class IMergeDragInput;
class IMergeDropSlot;
class MergeBoardFXManager;
class MergeManager;
class MergeSelectionController;
class MergeViewAnimator;
class PotentialMergeFXSpawner;
class SoundCoreManager;

/// Turns the finger's gestures into moves on the board: picking up, tapping, and dropping by the rules. A held item
/// stays in its cell until it is released; only its view follows the finger.
class MergeDragController final : public IDisposable {
public:
    MergeDragController(BoardsManager& boardsManager, MergeBoardFXManager& mergeBoardFXManager,
                        MergeSelectionController& selectionController, MergeManager& mergeManager,
                        SoundCoreManager& soundManager, IMergeDragInput& mergeDragInput,
                        MergeViewAnimator& mergeViewAnimator, PotentialMergeFXSpawner& potentialMergeFXSpawner);

    /// Without a camera, the main one is used.
    void SetDependency(Camera* camera, BoardView& boardView);
    /// Null until the merge screen exists.
    BoardView* GetBoardView() const { return _boardView; }
    void Dispose() override;

    /// Whether the board takes input at all. Switching it off sends a held item home.
    bool Active() const { return _active; }
    void SetActive(bool active);

    void HandleDragBegin(Vec2 screenPoint, bool isClick);
    void HandleDragUpdate(Vec2 screenPoint, bool isClick);
    void HandleDragEnd(Vec2 screenPoint, bool isClick);
    void HandleItemSelled(EntityInstance& item);

    /// Flies the held item home, selects it and lets go. One that has left its cell meanwhile is only let go of.
    void ReturnItemToStartCell();
    /// The next tap on this item counts as its second.
    void SetActiveItem(EntityInstance* item);

    /// When false, only items marked `ForceInteractive` can be picked up.
    bool Interactive = true;
    /// Asked in this order.
    std::vector<Weak<IMergeDropSlot>> dropSlots;
    /// A press has landed on an item that may not be picked up now.
    Event<EntityInstance&> OnDragBeginFailed;

private:
    bool TryPickUp(BoardCell& cell);
    /// False once the item has been sold, used up or replaced under the finger.
    bool IsStillHeld() const;
    void HandleItemPreDestroy() { ReturnItemToStartCell(); }
    void StopWatchingItem();
    void LetGo();
    void ClearEffects();

    void HandleClick();
    bool TryDropItemToSlot(Vec2 worldPoint);
    /// Gives the item that the next tap activates.
    EntityInstance* HandleDrop(EntityInstance& item, BoardCell& endCell);
    EntityInstance* DropOnItem(EntityInstance& item, BoardCell& endCell);
    EntityInstance* Put(EntityInstance& item, BoardCell& cell);
    BoardCell& RoomNear(const BoardCell& cell) const;

    Vec2 ToWorld(Vec2 screenPoint) const;
    BoardCell* CellAt(Vec2 worldPoint) const;
    void Select(const BoardCell* cell);

    BoardsManager& _boardsManager;
    MergeBoardFXManager& _mergeBoardFXManager;
    MergeSelectionController& _selectionController;
    MergeManager& _mergeManager;
    SoundCoreManager& _soundManager;
    IMergeDragInput& _mergeDragInput;
    MergeViewAnimator& _mergeViewAnimator;
    PotentialMergeFXSpawner& _potentialMergeFXSpawner;
    Weak<BoardView> _boardView;
    Weak<Camera> _mergeCamera;

    bool _active = false;
    /// These two are set and forgotten together.
    Ref<BoardCell> _startCell;
    Ref<EntityInstance> _selectedItem;
    bool _isSelectedItemDragable = false;
    /// The item of the last gesture: a tap on it is a second tap.
    Weak<EntityInstance> _prevSelected;
};

}  // namespace Fernhollow
