/*
 * Binds a view to one model and keeps its value current. `SetModel` moves the change listener to
 * the new model and reads the member; from then on the model's changes lead to `UpdatedModel`.
 */
#include "Subsystem/MVVM/ViewModel.h"

#include <stdexcept>
#include <utility>

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void ViewModel::SetModel(IModel* model) {
    // Must precede `SetTarget`: the listener is removed from the binding's target, which is still
    // the old model here.
    StopFollowing();
    _model = model;
    memberBinding.SetTarget(model, GetObject());
    if (model) model->OnChanged.Add(this, &ViewModel::HandleModelChanged);
    _value = memberBinding.GetValue();
    GetObject().SetActive(model != nullptr);
    if (model) Refresh();
}

void ViewModel::Dispose() {
    StopFollowing();
    IViewModel::Dispose();
}

void ViewModel::InvokeModelChanged() {
    IModel& model = *Ref<IModel>(memberBinding.Target());
    // Set before the model announces the change, since this view hears it too.
    // `HandleModelChanged` clears the flag as it skips, so the next change is handled as usual.
    _skipNextChange = true;
    model.InvokeChanged();
    ModelChanged();
}

std::vector<Ref<IModel>> ViewModel::ModelsIn(const Value& value) {
    if (!value.IsNone() && !value.IsList()) {
        throw std::invalid_argument("A " + value.GetType()->Name() + " is not a list of models");
    }
    std::vector<Ref<IModel>> models;
    for (const Value& element : value.Elements()) models.emplace_back(element.To<IModel*>());
    return models;
}

void ViewModel::StopFollowing() {
    if (IModel* target = memberBinding.Target()) target->OnChanged.Remove(this, &ViewModel::HandleModelChanged);
}

void ViewModel::HandleModelChanged() {
    if (!std::exchange(_skipNextChange, false)) UpdatedModel();
}

DESCRIBE(ViewModel) {
    type.Field("memberBinding", &ViewModel::memberBinding).Formerly("fieldBinding");
}

}  // namespace Fernhollow
