#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentPool.h"

namespace Fernhollow {

namespace Engine {
class Sprite;
class SpriteRenderer;
}  // namespace Engine
class BoardCell;
class EntityInstance;
class IMergeItemView;
class IQuestRequirementsHolder;
class MergeViewAnimator;
class PointChecker;
class ViewItemsManager;

/// One cell on screen. It follows the cell's content, and takes the view of whatever item arrives as its child.
class BoardCellView final : public Component {
public:
    struct Pool final : ComponentPool<BoardCellView, SceneObject&, BoardCell&, Vec2> {
        using ComponentPool::ComponentPool;
        void Reinitialize(SceneObject& parent, BoardCell& cell, Vec2 localPosition, BoardCellView& view) override;
        void OnDespawned(BoardCellView& view) override { view.OnDespawned(); }
    };

    void Construct(ViewItemsManager& viewItemsManager, MergeViewAnimator& mergeViewAnimator,
                   IQuestRequirementsHolder& questRequirementsHolder);

    bool Empty() const;
    void SetSelected(bool selected) { _selectionGO->SetActive(selected); }
    bool ContainsWorldPoint(Vec2 point) const;

    Ref<BoardCell> cell;
    /// The view of the cell's item, or null.
    Weak<IMergeItemView> View;

private:
    friend Description<BoardCellView>;

    void Reinitialize(BoardCell& shownCell);
    void OnDespawned();

    void HandleContentChanged(BoardCell&, bool instant, bool translate);
    void ReleaseItem();
    void AdoptView(IMergeItemView& view, bool instant, bool translate);
    void HandleCoversUpdate();
    void HandleModelChanged();

    Weak<PointChecker> _pointChecker;
    Weak<SceneObject> _selectionGO;
    Weak<SceneObject> _questMarkerGO;
    Weak<SpriteRenderer> _tile;
    /// They alternate, as on a chessboard.
    std::vector<Ref<Sprite>> _tileSprites;

    Weak<ViewItemsManager> _viewItemsManager;
    Weak<MergeViewAnimator> _mergeViewAnimator;
    Weak<IQuestRequirementsHolder> _questRequirementsHolder;
    Ref<EntityInstance> _item;
};

}  // namespace Fernhollow
