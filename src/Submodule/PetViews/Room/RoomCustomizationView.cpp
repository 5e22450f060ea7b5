/*
 * Fills a room's slots with the templates that its model names. Construct builds one mount for
 * each slot view, keyed by slot type, and has to run before SetModel, or there is nowhere to put
 * the furniture. After that, each change of the model runs UpdateSlots, which goes over all of the
 * room's slots again.
 */
#include "Submodule/PetViews/Room/RoomCustomizationView.h"

#include "Core/Customizations/Models/RoomCustomizationModel.h"
#include "Engine/Reflection/Describe.h"
#include "Modules/Tools/AsyncTemplateFactory.h"
#include "Submodule/PetViews/Slots/CustomizationSlotView.h"
#include "Submodule/PetViews/Slots/CustomizationSlotsView.h"
#include "Submodule/PetViews/TemplateMount.h"

namespace Fernhollow {

void RoomCustomizationView::Construct(AsyncTemplateFactory& factory) {
    // A repeated call keeps the mounts, and with them the furniture they are showing.
    if (!_mounts.empty()) return;
    for (const RoomSlotView* slot : _slots)
        _mounts.Add(slot->SlotType(), New<TemplateMount>(factory, *slot->MountPoint));
}

void RoomCustomizationView::SetModel(IRoomCustomizationModel* model) {
    if (_roomCustomizationModel) _roomCustomizationModel->OnChanged.RemoveAll(this);
    _roomCustomizationModel = model;
    if (model) model->OnChanged.Add(this, &RoomCustomizationView::UpdateSlots);
    if (_customizationSlotsView) _customizationSlotsView->SetModel(model ? model->CustomizationSlotsModel() : nullptr);
    UpdateSlots();
}

void RoomCustomizationView::UpdateSlots() {
    // Taking the model away leaves the furniture standing. Removing it is the work of Clear.
    if (!_roomCustomizationModel) return;
    if (_customizationSlotsView) _customizationSlotsView->InitBadges(_roomCustomizationModel->ID());
    for (const auto& [slotType, slot] : _roomCustomizationModel->RoomSlots()) {
        // A slot type without a mount is passed over. Showing every slot again is cheap, because a
        // mount whose reference is unchanged keeps its instance, and one whose reference is not
        // set is emptied.
        if (TemplateMount* mount = _mounts.ValueOr(slotType)) mount->Show(slot->ViewModelTemplateRef());
    }
}

void RoomCustomizationView::Clear() {
    for (const auto& [slotType, mount] : _mounts) mount->Clear();
}

DESCRIBE(RoomCustomizationView) {
    type.Field("_customizationSlotsView", &RoomCustomizationView::_customizationSlotsView)
        .Field("_slots", &RoomCustomizationView::_slots);
}

}  // namespace Fernhollow
