/*
 * Gives the item's level as text, read from the base settings of its model, or an empty string
 * when either is absent.
 */
#include "Core/Merge/Selection/MergeItemBaseInfo.h"

#include "Core/Merge/Items/MergeItemBaseSettings.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

std::string MergeItemBaseInfo::Level() const {
    const auto* settings = _model ? _model->GetSettings<MergeItemBaseSettings>() : nullptr;
    return settings ? std::to_string(settings->itemLevel) : std::string();
}

DESCRIBE(MergeItemBaseInfo) {}

}  // namespace Fernhollow
