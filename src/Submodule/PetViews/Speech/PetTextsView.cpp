/*
 * Copies the current line of a text model into a label, when the model is set and at each of its
 * changes.
 */
#include "Submodule/PetViews/Speech/PetTextsView.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Text/Label.h"
#include "Submodule/PetViews/Speech/IPetTextsModel.h"

namespace Fernhollow {

void PetTextsView::SetModel(IPetTextsModel* model) {
    if (_model) _model->OnChange.RemoveAll(this);
    _model = model;
    if (model) model->OnChange.Add(this, &PetTextsView::ShowText);
    ShowText();
}

void PetTextsView::ShowText() {
    // Without a model the label keeps the last line.
    if (_model) _text->SetText(_model->Text());
}

DESCRIBE(PetTextsView) {
    type.Field("_text", &PetTextsView::_text);
}

}  // namespace Fernhollow
