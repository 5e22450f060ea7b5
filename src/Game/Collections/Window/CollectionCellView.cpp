/*
 * Draws one album cell from its item data and handles the click that claims the reward. A redraw
 * sets all the widgets anew, so a pooled cell shows nothing of its last item. A click writes the
 * new status into the data and draws again.
 */
#include "Game/Collections/Window/CollectionCellView.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void CollectionCellView::Pool::Reinitialize(SceneObject& parent, CollectionItemData& data, CollectionCellView& cell) {
    cell.GetObject().SetParent(&parent, false);
    cell.Reinitialize(data);
}

void CollectionCellView::Reinitialize(CollectionItemData& data) {
    using enum CollectionsManager::ItemStatus;
    _data = data;
    _arrow->SetActive(data.NeedArrow);
    _notDiscoverd->SetActive(data.Status == NotDiscovered);
    _notRewarded->GetObject().SetActive(data.Status == Discovered);
    _icon->GetObject().SetActive(data.Status != NotDiscovered);
    // A claimable cell shows the reward's picture; a spotted one shows its own, in the fade
    // colour.
    _icon->SetSprite(data.Status == Discovered ? data.RewardIcon : data.Icon);
    _icon->SetColor(data.Status == Spotted ? _fadeColor : Color::White());
}

void CollectionCellView::HandleRewardClick() {
    CollectionItemData& data = *_data;
    // The row refers to this same data, so the new status outlasts the cell and is seen by the
    // search for the next claim.
    data.Status = data.OnClimeRewardClick(data.ID, GetObject());
    Reinitialize(data);
}

DESCRIBE(CollectionCellView) {
    type.Field("_arrow", &CollectionCellView::_arrow)
        .Field("_notDiscoverd", &CollectionCellView::_notDiscoverd)
        .Field("_notRewarded", &CollectionCellView::_notRewarded)
        .Field("_icon", &CollectionCellView::_icon)
        .Field("_fadeColor", &CollectionCellView::_fadeColor);
}

}  // namespace Fernhollow
