#pragma once

#include <string>

#include "Engine/Input/InputAction.h"
#include "Engine/System/Maths/Curve.h"
#include "Submodule/MergeView/Hints/MergeTipLogic.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"

namespace Fernhollow {

class BoardCellView;
class FXHolder;
class MergeCoverView;
class MergeItemView;
class TilePreset;

struct MergeDragInputSettings {
    /// Must have the actions "Position" and "Click".
    InputActionSet DragAndDropAction;
    /// A finger that stays nearer than this to where it came down, in screen pixels, is tapping.
    float DragMinimalDistance = 0;
};

/// How the board looks and feels: the templates of its views and effects, its hints and its input.
class MergeViewSettings final : public ModuleSettings {
public:
    std::string mergeSceneName;
    Ref<TilePreset> rootTilePreset;
    Curve SkipTimerPriceCurve;

    Ref<MergeItemView> boardItemViewTemplate;
    Ref<MergeCoverView> boardCoverViewTemplate;
    Ref<BoardCellView> boardCellViewTemplate;
    float dragGridPadding = 0.1f;

    Ref<FXHolder> HoverFX;
    /// Without one, the hover glow fades out by itself.
    Ref<FXHolder> HoverEndFX;
    Ref<FXHolder> PotentialMergeTipFX;
    Ref<FXHolder> GeneratorIdleFX;
    Ref<FXHolder> ResourceMaxLevelFX;
    Ref<FXHolder> MergeFX;
    Ref<FXHolder> SpawnFlyFX;
    Ref<FXHolder> SpawnLandingFX;

    /// Seconds between two hints.
    float mergeTipDelay = 10;
    /// How often one pair is hinted before the next is looked for.
    int mergeTipCycles = 3;
    MergeTipLogic tipLogic = MergeTipLogic::RandomNearest;

    /// Pages of the bank. The board only hands them to its window.
    Ref<Asset> bankSupplyEnergyCategory;
    Ref<Asset> bankSupplyCurrencyCategory;

    MergeDragInputSettings DragInputSettings;
};

}  // namespace Fernhollow
