/*
 * Finds or adds the layout element that a cell view is sized through, and keeps its active flag in
 * step with its object.
 */
#include "RecycleScrollerUI/IRecycleScrollerCellView.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Widgets/Layout/LayoutElement.h"

namespace Fernhollow {

LayoutElement& IRecycleScrollerCellView::GetLayoutElement() {
    // Looked up on the first call and then remembered, so later calls skip the search.
    if (!_layoutElement) _layoutElement = RectTransform().GetComponent<LayoutElement>();
    if (!_layoutElement) _layoutElement = RectTransform().AddComponent<LayoutElement>();
    return *_layoutElement;
}

void IRecycleScrollerCellView::SetActive(bool active) {
    _active = active;
    RectTransform().SetActive(active);
}

DESCRIBE(IRecycleScrollerCellView) {
    type.Field("CellIdentifier", &IRecycleScrollerCellView::CellIdentifier);
}

}  // namespace Fernhollow
