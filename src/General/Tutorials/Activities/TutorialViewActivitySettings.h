#pragma once

#include "Engine/System/Maths/Math.h"
#include "General/Tutorials/Activities/TutorialActivityBehaviour.h"
#include "General/Tutorials/Targets/UISingleTargetSettings.h"
#include "Subsystem/Localize/Term.h"

namespace Fernhollow {

namespace Engine {
class Sprite;
}

enum class ArrowAction { Tap, Point, Drag };
enum class TooltipPosition { Top, Center, Bottom };

/// What the overlay shows for an activity. Offsets and sizes are in canvas units, rotations in degrees.
class TutorialViewActivitySettings : public TutorialActivitySettings {
public:
    const Type& BehaviourType() const override;

    bool InstantShow = true;
    bool InstantHide = true;

    bool ContinueByAnyClick = false;
    /// These two only go with `ContinueByAnyClick`.
    float IgnoreInitialClickTime = 0;
    bool NeedHelpText = true;

    bool NeedFade = true;
    /// There is no hole without the fade.
    bool NeedHole = false;
    Ref<Sprite> HoleSprite;
    Vec2 HoleOffset{0};
    /// Over two targets, the distance between them is added to the width.
    Vec2 HoleSize{0};
    float HoleRotation = 0;

    bool NeedArrow = false;
    Ref<Sprite> ArrowSprite;
    Vec2 ArrowOffset{0};
    float ArrowRotation = 0;
    Fernhollow::ArrowAction ArrowAction = Fernhollow::ArrowAction::Tap;
    bool FlipArrowH = false;
    bool FlipArrowV = false;

    /// With false, the hole and the arrow follow their targets.
    bool TargetIsStatic = true;

    bool NeedTooltip = false;
    Term TooltipText;
    Ref<Sprite> TooltipAvatar;
    Fernhollow::TooltipPosition TooltipPosition = Fernhollow::TooltipPosition::Bottom;
};

/// The base of the settings of overlay activities that name a target.
class TutorialViewActivityTargetSettings : public TutorialViewActivitySettings {
public:
    const Type& BehaviourType() const override = 0;

    /// Null when there is no target, or one of another kind.
    const UISingleTargetSettings* SingleTarget() const { return Cast<UISingleTargetSettings>(TargetSettings); }

    Ref<ITutorialTargetSettings> TargetSettings;
};

}  // namespace Fernhollow
