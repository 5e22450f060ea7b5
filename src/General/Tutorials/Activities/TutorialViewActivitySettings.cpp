/*
 * Registers the overlay settings and their two enums with reflection, and ties the plain settings
 * to the activity that points at nothing. The fields are grouped by the part of the overlay they
 * steer: showing and hiding, clicks, fade and hole, arrow, following, tooltip.
 */
#include "General/Tutorials/Activities/TutorialViewActivitySettings.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Sprite.h"
#include "General/Tutorials/Activities/TutorialViewActivity.h"

namespace Fernhollow {

const Type& TutorialViewActivitySettings::BehaviourType() const {
    return TypeOf<TutorialViewActivity>();
}

// `Drag` needs a second target; without one the arrow view logs an error and switches itself off.
DESCRIBE(ArrowAction) {
    type.Value("Tap", ArrowAction::Tap).Value("Point", ArrowAction::Point).Value("Drag", ArrowAction::Drag);
}

DESCRIBE(TooltipPosition) {
    type.Value("Top", TooltipPosition::Top)
        .Value("Center", TooltipPosition::Center)
        .Value("Bottom", TooltipPosition::Bottom);
}

DESCRIBE(TutorialViewActivitySettings) {
    using Settings = TutorialViewActivitySettings;
    type.Field("InstantShow", &Settings::InstantShow).Field("InstantHide", &Settings::InstantHide);
    type.Field("ContinueByAnyClick", &Settings::ContinueByAnyClick)
        .Field("IgnoreInitialClickTime", &Settings::IgnoreInitialClickTime)
        .Field("NeedHelpText", &Settings::NeedHelpText);
    // A null `HoleSprite` falls back to the hole view's default. `HoleRotation` is added to the
    // angle of the line between two targets: 10 on a line at 90 degrees gives 100.
    type.Field("NeedFade", &Settings::NeedFade)
        .Field("NeedHole", &Settings::NeedHole)
        .Field("HoleSprite", &Settings::HoleSprite)
        .Field("HoleOffset", &Settings::HoleOffset)
        .Field("HoleSize", &Settings::HoleSize)
        .Field("HoleRotation", &Settings::HoleRotation);
    // A null `ArrowSprite` leaves the image's sprite as it was.
    type.Field("NeedArrow", &Settings::NeedArrow)
        .Field("ArrowSprite", &Settings::ArrowSprite)
        .Field("ArrowOffset", &Settings::ArrowOffset)
        .Field("ArrowRotation", &Settings::ArrowRotation)
        .Field("ArrowAction", &Settings::ArrowAction)
        .Field("FlipArrowH", &Settings::FlipArrowH)
        .Field("FlipArrowV", &Settings::FlipArrowV);
    // False starts the polling in `TutorialPointerView`. A drag reads its targets again on each
    // pass even when this is true.
    type.Field("TargetIsStatic", &Settings::TargetIsStatic);
    type.Field("NeedTooltip", &Settings::NeedTooltip)
        .Field("TooltipText", &Settings::TooltipText)
        .Field("TooltipAvatar", &Settings::TooltipAvatar)
        .Field("TooltipPosition", &Settings::TooltipPosition);
}

DESCRIBE(TutorialViewActivityTargetSettings) {
    type.Field("TargetSettings", &TutorialViewActivityTargetSettings::TargetSettings);
}

}  // namespace Fernhollow
