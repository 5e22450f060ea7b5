/*
 * Fills an album row with its title and pooled cells, gives the cells back when the row is freed,
 * and works out a row's height from its item count. Init appends to _views, so OnFree has to run
 * before a row is filled again.
 */
#include "Game/Collections/Window/CollectionView.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/Localize/Localizer.h"

namespace Fernhollow {

void CollectionView::Init(const CollectionData& data) {
    _cellPool = data.Pool;
    _name->SetText(Localizer::HasTerm(data.Name) ? Localizer::Localize(data.Name) : data.Name);
    const int count = CountOf(data.Items);
    for (int i = 0; i < count; ++i) {
        CollectionItemData& item = *data.Items[i];
        // With six items in four columns, items 0, 1, 2 and 4 get an arrow; 3 ends a line and 5
        // ends the row.
        item.NeedArrow = i + 1 < count && (i + 1) % _grid->ConstraintCount() != 0;
        _views.emplace_back(_cellPool->Spawn(*_container, item));
    }
}

void CollectionView::OnFree() {
    for (const auto& view : std::exchange(_views, {})) _cellPool->Despawn(*view);
}

float CollectionView::ContentHeight(int itemsCount) const {
    // Nine items in four columns give ceil(2.25) = 3 lines with two gaps; dividing as integers
    // would lose the part line.
    const float rows = std::ceil(static_cast<float>(itemsCount) / static_cast<float>(_grid->ConstraintCount()));
    return _contentHeightOffset + rows * _grid->CellSize().y + (rows - 1) * _grid->Spacing().y;
}

DESCRIBE(CollectionView) {
    type.Field("_contentHeightOffset", &CollectionView::_contentHeightOffset)
        .Field("_name", &CollectionView::_name)
        .Field("_grid", &CollectionView::_grid)
        .Field("_container", &CollectionView::_container);
}

}  // namespace Fernhollow
