/*
 * Links a set of slot buttons to the model of the slots. The model decides which buttons are
 * shown, and a click on one goes back to it as InvokeSlotSelected. SetModel also runs with the
 * current model whenever the component is enabled, so it has to give the same result when
 * repeated.
 */
#include "Submodule/PetViews/Slots/CustomizationSlotsView.h"

#include "Core/Customizations/Models/CustomizationSlotsModel.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/PetViews/Slots/CustomizationSlotView.h"

namespace Fernhollow {

void CustomizationSlotsView::SetModel(ICustomizationSlotsModel* model) {
    // Has to run while _model is still the old one, since that is where the subscription is. It
    // also keeps a repeated call from subscribing twice.
    Unsubscribe();
    _model = model;
    Subscribe();
    SetActiveButtons(model && model->Active());
}

void CustomizationSlotsView::InitBadges(const std::string& handlerID) {
    for (CustomizationSlotView* view : _slotViews) view->InitBadge(handlerID);
}

void CustomizationSlotsView::Subscribe() {
    if (_model) _model->OnActiveChanged.Add(this, &CustomizationSlotsView::SetActiveButtons);
    for (CustomizationSlotView* view : _slotViews) view->OnClick.Add(this, &CustomizationSlotsView::HandleOnClick);
}

void CustomizationSlotsView::Unsubscribe() {
    if (_model) _model->OnActiveChanged.RemoveAll(this);
    for (CustomizationSlotView* view : _slotViews) {
        // Slot views are held weakly, and this also runs on disable, when some of them may already
        // be destroyed.
        if (view) view->OnClick.RemoveAll(this);
    }
}

void CustomizationSlotsView::SetActiveButtons(bool active) {
    for (CustomizationSlotView* view : _slotViews) {
        // The model must be active and must have the slot active too. With two slots of which the
        // model has one active, one button shows, and none does once the model turns inactive.
        view->SetButtonActive(active && _model && _model->IsSlotActive(view->SlotType()));
    }
}

void CustomizationSlotsView::HandleOnClick(const MultiEnum& slotType) {
    if (_model) _model->InvokeSlotSelected(slotType);
}

DESCRIBE(CustomizationSlotsView) {
    type.Field("_slotViews", &CustomizationSlotsView::_slotViews);
}

}  // namespace Fernhollow
