/*
 * Fills a gallery row with pooled cells and gives them back.
 */
#include "Game/Customizations/Gallery/ContainerView.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void ContainerView::SetModel(const ContainerModel& row) {
    // Must run before the pool is replaced, so that old cells return to the pool they came from.
    Clear();
    _cellPool = row.Pool;
    for (const auto& cell : row.Models) _views.emplace_back(IPoolableView::Place(*_cellPool, GetObject(), *cell));
}

void ContainerView::Clear() {
    // Emptying the list first makes a second call do nothing, even before a pool is set.
    for (const auto& view : std::exchange(_views, {})) _cellPool->Free(*view);
}

DESCRIBE(ContainerView) {}

}  // namespace Fernhollow
