/*
 * Ties a gift row to one quest element: Init hands the element to the row's model, and switching
 * the toggle on reports it through OnItemSelected.
 */
#include "Game/Dialogs/Messages/GiftMessageView.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Toggle.h"
#include "Subsystem/MVVM/ViewModelContainer.h"

namespace Fernhollow {

void GiftItemView::Init(QuestElement& element) {
    _element = element;
    ModelContainer->Init();
    ModelContainer->SetModel(&element);
}

void GiftItemView::WhenWoken() {
    Toggle->OnValueChanged.Add(this, &GiftItemView::HandleToggleChanged);
}

void GiftItemView::HandleToggleChanged(bool isOn) {
    Selection->SetActive(isOn);
    // Switching off only hides the mark. Before Init there is no element to report.
    if (isOn && _element) OnItemSelected(*_element);
}

DESCRIBE(GiftMessageView) {}

DESCRIBE(GiftItemView) {
    type.Field("Toggle", &GiftItemView::Toggle)
        .Field("Selection", &GiftItemView::Selection)
        .Field("ModelContainer", &GiftItemView::ModelContainer);
}

}  // namespace Fernhollow
