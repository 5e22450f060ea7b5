/*
 * Keeps the marks shown while an item is held, one placed effect per cell in a single map, which
 * IsMarked reads. MergeDragController calls Create for the item under a press and Clear when the
 * gesture ends.
 */
#pragma once

#include <vector>

#include "Engine/Object/OrderedMap.h"
#include "Submodule/MergeView/Effects/EffectPool.h"

namespace Fernhollow {

class BoardCell;
class BoardsManager;
class BoardView;
class EntityInstance;
class MergeBoardFXManager;

/// Marks the cells whose items the held one could merge with.
class PotentialMergeFXSpawner final : public virtual Object {
public:
    PotentialMergeFXSpawner(MergeBoardFXManager& fxManager, BoardsManager& boardsManager)
        : _fxManager(fxManager), _boardsManager(boardsManager) {}

    // MergeDragController hands the view on from its own SetDependency; only a weak pointer to it
    // is kept here.
    void SetDependency(BoardView& boardView);

    void Create(const EntityInstance& item);
    /// The marks fade out.
    void Clear();
    std::vector<BoardCell*> LookupForPotentialMergeableCellsOnBoard(const EntityInstance& item) const;

    void SpawnVFX(const BoardCell* cell);
    void DestroyVFX(const BoardCell* cell);
    bool IsMarked(const BoardCell* cell) const { return _vfxMap.Contains(cell); }

private:
    MergeBoardFXManager& _fxManager;
    BoardsManager& _boardsManager;
    Weak<BoardView> _boardView;
    OrderedMap<const BoardCell*, PlacedEffect> _vfxMap;
};

}  // namespace Fernhollow
