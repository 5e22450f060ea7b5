#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Core/Merge/Covers/MergeCoverBaseSettings.h"
#include "Core/Merge/Items/MergeItemBaseSettings.h"
#include "Core/Merge/Items/MergeItemHandlers.h"
#include "General/Entities/EntityBehaviour.h"
#include "General/Entities/EntityInstance.h"

namespace Fernhollow {

class Board;
class BoardCell;
class ItemsManager;
class MergeCoverBaseBehaviour;

/// The behaviour that every board item has. It knows where the item lies and what covers it, and passes taps, drops
/// and spawns on to the item's other behaviours.
class MergeItemBaseBehaviour final : public EntityBehaviour {
public:
    /// Throws when the entity is no board item.
    static MergeItemBaseBehaviour& Of(const EntityInstance& item);

    explicit MergeItemBaseBehaviour(MergeItemBaseSettings& itemSettings) : settings(itemSettings) {}
    void Construct(ItemsManager& itemsManager);

    void Init() override;
    void Dispose() override;

    /// The board of the first placement; it never changes.
    Board* GetBoard() const { return _board; }
    void SetBoard(Board& board);
    /// The cell that holds the item now; null while it is being dropped, is sold, or lies in the bag.
    BoardCell* FindCell() const;
    /// Where the item is drawn; the origin when it has no view.
    Vec2 ViewPosition() const;
    /// True from the moment that its destruction begins.
    bool IsGone() const { return DestroyReason.has_value(); }

    /// Resume and suspend the item's timers and per-frame work.
    void Enable() { OnEnabled(); }
    void Disable() { OnDisabled(); }

    // Each runs all of its handlers, unless one of them destroys the item.
    void ExecuteSpawn(Vec2 position);
    /// An item that may not be dragged ignores taps.
    void ExecuteClick();
    /// False does not promise that the other item is still there: a split tool with charges left has destroyed it.
    bool ExecuteDropSelf(EntityInstance& bottomEntity);
    bool ExecuteDropCatch(EntityInstance& upperEntity);

    void AttachCover(MergeCoverBaseBehaviour& cover);
    void DetachCover(MergeCoverBaseBehaviour& cover);
    /// Sorts the covers and works out what they allow.
    void RefreshCovers();
    /// The top cover, if a merge of this kind breaks it.
    MergeCoverBaseBehaviour* GetDestroyableCover(DestroyType type) const;
    /// Each breaks one cover at most, and tells whether it did.
    bool NearMergeHappened() { return BreakCover(DestroyType::ByNearMerge, "NearMerge"); }
    bool DiagonalMergeHappened() { return BreakCover(DestroyType::ByDiagonalMerge, "DiagonalMerge"); }

    const Ref<MergeItemBaseSettings> settings;
    /// The cell that the item was last put into. It may have left since.
    Weak<BoardCell> boardCell;
    /// The top one first.
    std::vector<Ref<MergeCoverBaseBehaviour>> covers;
    /// Set by `ItemsManager` as it destroys the item.
    std::optional<std::string> DestroyReason;

    // What the settings and every cover allow.
    bool AllowDrag = true;
    bool AllowMerge = true;
    bool AllowStore = true;
    bool AllowClaim = true;
    bool AllowSelect = true;
    bool AllowSell = true;

    // How a tutorial singles an item out.
    bool ForceInteractive = false;
    bool ForceDisableClick = false;
    bool ForceDisableMerge = false;

    bool InInventory = false;
    /// The view is under the finger or in flight.
    bool IsDragging = false;

    Event<> OnClick;
    Event<> OnEnabled;
    Event<> OnDisabled;
    Event<> OnCoversUpdate;
    Event<> OnBoardSet;

private:
    /// Collects the handler lists once, in the item's behaviour order; an item's behaviours are fixed by then.
    void InitActions();
    void DestroyActions();
    template <class Handler, class Call>
    void RunHandlers(const std::vector<Handler*>& handlers, Call call);
    void RefreshFlags();
    bool BreakCover(DestroyType type, const std::string& reason);

    Weak<ItemsManager> _itemsManager;
    Weak<Board> _board;
    /// Keeps the covers' entities alive, since a behaviour does not own its entity.
    std::vector<Ref<EntityInstance>> _coverEntities;
    std::vector<IMergeItemSpawnHandler*> _spawnHandlers;
    std::vector<IMergeItemClickHandler*> _clickHandlers;
    std::vector<IMergeItemDropSelfHandler*> _dropSelfHandlers;
    std::vector<IMergeItemDropCatchHandler*> _dropCatchHandlers;
    bool _handlersReady = false;
};

}  // namespace Fernhollow
