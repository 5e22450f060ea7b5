/*
 * Connects one slot's button and badge to the slot type. A click is passed on as OnClick together
 * with that type, and the badge is told to watch the same type for one pet or room.
 */
#include "Submodule/PetViews/Slots/CustomizationSlotView.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Submodule/PetViews/Slots/CustomizationItemButtonBadge.h"

namespace Fernhollow {

void CustomizationSlotView::SetButtonActive(bool active) {
    _button->GetObject().SetActive(active);
}

void CustomizationSlotView::InitBadge(const std::string& handlerID) {
    if (!badge) return;
    using enum TrackingTargetDefinition::TrackingType;
    // The class of the view decides the type: a RoomSlotView watches room items, and any other
    // slot view watches pet items.
    const TrackingTargetDefinition slot{
        .Type = As<RoomSlotView>() ? ROOM : PET, .ItemType = _slotType, .HandlerId = handlerID};
    badge->Initialize(CustomizationItemButtonBadge::LabelType::DEFAULT, {slot});
}

void CustomizationSlotView::WhenEnabled() {
    // Added at every enable and removed at every disable, so that one click is never reported
    // twice.
    _button->OnClick.Add(this, [this] { OnClick(_slotType); });
}

void CustomizationSlotView::WhenDisabled() {
    // The button is held weakly and may be gone before this view is disabled.
    if (_button) _button->OnClick.RemoveAll(this);
}

DESCRIBE(CustomizationSlotView) {
    type.Field("_slotType", &CustomizationSlotView::_slotType)
        .Field("_button", &CustomizationSlotView::_button)
        .Field("badge", &CustomizationSlotView::badge);
}

DESCRIBE(RoomSlotView) {
    type.Field("MountPoint", &RoomSlotView::MountPoint);
}

}  // namespace Fernhollow
