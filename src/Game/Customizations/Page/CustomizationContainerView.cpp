/*
 * Shows a room and its pet on a page that comes from a pool. `Lock` spawns a page, parents it and
 * fills it, and the page hands the two models to the inner view's holders. `Free` clears the page
 * and gives it back.
 */
#include "Game/Customizations/Page/CustomizationContainerView.h"

#include "Architecture/Logger/Log.h"
#include "Core/Customizations/Models/RoomCustomizationModel.h"
#include "Core/Pets/IPetViewModel.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Customizations/Page/CustomizationContainerModel.h"
#include "RecycleScrollerUI/Snap/IRecycleScrollerSnapCellPool.h"

namespace Fernhollow {

void CustomizationView::Show(IRoomCustomizationModel* room, IPetViewModel* pet) {
    _roomHolder->SetModel(room);
    _petHolder->SetModel(pet);
}

void CustomizationView::Clear() {
    _petHolder->Clear();
    _roomHolder->Clear();
}

IRecycleScrollerSnapCellView& CustomizationContainerView::Pool::Lock(SceneObject& parent, Object* model) {
    CustomizationContainerView& page = Spawn();
    page.GetObject().SetParent(&parent, false);
    page.SetModel(model);
    return page;
}

void CustomizationContainerView::Pool::Free(IRecycleScrollerSnapCellView& item) {
    // The cast throws for a cell of another kind, so only cells of this page type may be passed
    // in.
    auto& page = dynamic_cast<CustomizationContainerView&>(item);
    // Cleared before it is despawned, so that the next user doesn't start with the last room and
    // pet.
    page.Reset();
    Despawn(page);
}

void CustomizationContainerView::SetModel(Object* model) {
    const auto* page = Cast<CustomizationContainerModel>(model);
    // The page is left as it was when the model is of another kind.
    if (!page) return Log::Error("model is not CustomizationContainerModel");
    // Either model may be null and is handed on all the same.
    _view->Show(page->RoomModel, page->PetModel);
}

DESCRIBE(CustomizationView) {
    type.Field("_petHolder", &CustomizationView::_petHolder).Field("_roomHolder", &CustomizationView::_roomHolder);
}

DESCRIBE(CustomizationContainerView) {
    type.Field("_view", &CustomizationContainerView::_view);
}

}  // namespace Fernhollow
