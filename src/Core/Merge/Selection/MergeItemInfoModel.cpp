/*
 * Takes the title, description and icon of an item from its model, and describes these readings to
 * the reflection system.
 */
#include "Core/Merge/Selection/MergeItemInfoModel.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Sprite.h"
#include "General/Entities/EntityInstance.h"
#include "General/Entities/EntityModel.h"

namespace Fernhollow {

// Keeps a weak hold on the model, not on the instance; the getters therefore check for null, as
// they also must before the first Init.
void MergeItemInfoModel::Init(EntityInstance& item) {
    _model = item.model;
}

std::string MergeItemInfoModel::Title() const {
    if (!_model) return {};
    return _model->nameTerm;
}

std::string MergeItemInfoModel::Description() const {
    if (!_model) return {};
    return _model->descTerm;
}

Sprite* MergeItemInfoModel::Icon() const {
    return _model ? _model->icon.Get() : nullptr;
}

DESCRIBE(MergeItemInfoModel) {
    using Self = MergeItemInfoModel;
    type.Property("Priority", &Self::Priority)
        .Property("Active", &Self::Active)
        .Property("Title", &Self::Title)
        .Property("Level", &Self::Level)
        .Property("Description", &Self::Description)
        .Property("Icon", &Self::Icon);
}

}  // namespace Fernhollow
