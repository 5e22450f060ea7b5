#pragma once

#include "Game/Customizations/Page/CustomizationContainerView.h"
#include "Game/Pets/Pages/SlotView.h"

namespace Fernhollow {

/// Supplies the pets screen's scroller with a cell of the right kind: a room, or a collected pet's page.
class PetsScrollPool final : public IRecycleScrollerSnapCellPool {
public:
    PetsScrollPool(SlotView::Pool& rooms, CustomizationContainerView::Pool& pages) : _rooms(rooms), _pages(pages) {}

    IRecycleScrollerSnapCellView& Lock(SceneObject& parent, Object* model) override;
    void Free(IRecycleScrollerSnapCellView& item) override;

private:
    SlotView::Pool& _rooms;
    CustomizationContainerView::Pool& _pages;
};

}  // namespace Fernhollow
