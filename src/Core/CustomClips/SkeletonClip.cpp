/*
 * Starts the clip's animation by name on the bound skeleton, if there is one. OnStop isn't
 * overridden, so leaving the clip doesn't touch the skeleton.
 */
#include "Core/CustomClips/SkeletonClip.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void SkeletonClipBehaviour::OnStart(const ClipFrame&, SkeletonGraphic* skeleton) {
    if (skeleton) skeleton->GetAnimationState().SetAnimation(0, Animation, false);
}

DESCRIBE(SkeletonClip) {
    type.Property("Animation", &SkeletonClip::Animation, &SkeletonClip::SetAnimation).Stored();
}

DESCRIBE(SkeletonTrack) {}

}  // namespace Fernhollow
