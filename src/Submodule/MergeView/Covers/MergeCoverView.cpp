/*
 * Stores the cover's model and looks up its base settings, which derived views can read once this
 * Init has run.
 */
#include "Submodule/MergeView/Covers/MergeCoverView.h"

#include "Core/Merge/Covers/MergeCoverBaseSettings.h"
#include "Engine/Reflection/Describe.h"
#include "General/Entities/EntityModel.h"

namespace Fernhollow {

void MergeCoverView::Init(EntityModel& coverModel) {
    Model = coverModel;
    Settings = coverModel.GetSettings<MergeCoverBaseSettings>();
}

DESCRIBE(MergeCoverView) {}

}  // namespace Fernhollow
