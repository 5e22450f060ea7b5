/*
 * Describes the fields shared by all nodes and by lasting nodes; duration and curve also carry a
 * capitalised former name.
 */
#include "Subsystem/TweenAnimator/AnimationNode.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(AnimationNode) {
    type.Field("time", &AnimationNode::time);
}

DESCRIBE(AnimatorNode) {
    type.Field("duration", &AnimatorNode::duration).Formerly("Duration");
    type.Field("ease", &AnimatorNode::ease);
    type.Field("curve", &AnimatorNode::curve).Formerly("Curve");
}

}  // namespace Fernhollow
