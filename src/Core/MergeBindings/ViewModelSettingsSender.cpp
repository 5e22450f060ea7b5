/*
 * Binds the container to a model, then gives its children the first MergeItemBaseSettings among
 * the bound elements.
 */
#include "Core/MergeBindings/ViewModelSettingsSender.h"

#include "Core/Merge/Items/MergeItemBaseSettings.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

namespace {

MergeItemBaseSettings* ItemSettingsIn(const Value& settings) {
    for (const Value& entry : settings.Elements()) {
        if (auto* item = entry.As<MergeItemBaseSettings>()) return item;
    }
    return nullptr;
}

}  // namespace

void ViewModelSettingsSender::SetModel(IModel* model) {
    // Must come first, so that GetValue reads from the new model.
    SetBaseModel(model);
    SetChildrenModel(ItemSettingsIn(GetValue()));
}

DESCRIBE(ViewModelSettingsSender) {}

}  // namespace Fernhollow
