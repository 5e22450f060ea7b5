/*
 * Describes the merge view's settings to the reflection system, field by field, under names that
 * match the members. The includes supply the full types of the templates and presets that the
 * header only declares.
 */
#include "Submodule/MergeView/MergeViewSettings.h"

#include "Engine/Reflection/Describe.h"
#include "Submodule/MergeView/Board/BoardCellView.h"
#include "Submodule/MergeView/Covers/MergeCoverView.h"
#include "Submodule/MergeView/Items/MergeItemView.h"
#include "Subsystem/FX/FXHolder.h"
#include "Subsystem/Tilemaps/TilePreset.h"

namespace Fernhollow {

// Described on its own because MergeViewSettings holds it by value as the nested field
// DragInputSettings.
DESCRIBE(MergeDragInputSettings) {
    type.Field("DragAndDropAction", &MergeDragInputSettings::DragAndDropAction)
        .Field("DragMinimalDistance", &MergeDragInputSettings::DragMinimalDistance);
}

// This type is given an explicit full name, independent of the C++ class name, so the string has
// to stay the same if the class is renamed or moved.
DESCRIBE(MergeViewSettings, "Fernhollow.Submodule.MergeView.MergeViewSettings") {
    using Self = MergeViewSettings;
    // A new setting needs an entry here besides its member. The header's defaults, such as 10
    // seconds for mergeTipDelay and 3 for mergeTipCycles, are what a newly made object starts
    // with.
    type.Field("mergeSceneName", &Self::mergeSceneName)
        .Field("rootTilePreset", &Self::rootTilePreset)
        .Field("SkipTimerPriceCurve", &Self::SkipTimerPriceCurve)
        .Field("boardItemViewTemplate", &Self::boardItemViewTemplate)
        .Field("boardCoverViewTemplate", &Self::boardCoverViewTemplate)
        .Field("boardCellViewTemplate", &Self::boardCellViewTemplate)
        .Field("dragGridPadding", &Self::dragGridPadding)
        .Field("HoverFX", &Self::HoverFX)
        .Field("HoverEndFX", &Self::HoverEndFX)
        .Field("PotentialMergeTipFX", &Self::PotentialMergeTipFX)
        .Field("GeneratorIdleFX", &Self::GeneratorIdleFX)
        .Field("ResourceMaxLevelFX", &Self::ResourceMaxLevelFX)
        .Field("MergeFX", &Self::MergeFX)
        .Field("SpawnFlyFX", &Self::SpawnFlyFX)
        .Field("SpawnLandingFX", &Self::SpawnLandingFX)
        .Field("mergeTipDelay", &Self::mergeTipDelay)
        .Field("mergeTipCycles", &Self::mergeTipCycles)
        .Field("tipLogic", &Self::tipLogic)
        .Field("bankSupplyEnergyCategory", &Self::bankSupplyEnergyCategory)
        .Field("bankSupplyCurrencyCategory", &Self::bankSupplyCurrencyCategory)
        .Field("DragInputSettings", &Self::DragInputSettings);
}

}  // namespace Fernhollow
