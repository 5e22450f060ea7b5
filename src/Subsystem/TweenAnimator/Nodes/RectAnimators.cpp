/*
 * Adds tweens for rect placement, for moving between two objects, for anchored position and for
 * image fill. The general node sorts its `type` by shape and pairs the matching setter with the
 * matching values, while the others each drive one fixed property. Targets must be set before the
 * sequence is built.
 */
#include "Subsystem/TweenAnimator/Nodes/RectAnimators.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/TweenAnimator/Accessors/TransformHelper.h"

namespace Fernhollow {

using namespace DataTypesExtensions;
using namespace TransformHelper;

void RectTransformAnimator::AppendTo(const Sequence& sequence) {
    if (IsVector3(type)) {
        // The three-part kinds have equal values in both enums, so the plain transform setters
        // serve here: Scale is 256 in each.
        const auto kind = static_cast<TransformDataType>(type);
        InsertTween(sequence, *target, GetTransformVectorSetter(kind, *target, local), vector3StartValue,
                    vector3EndValue);
    } else if (IsVector2(type)) {
        InsertTween(sequence, *target, GetRectTransformVector2Setter(type, *target), vector2StartValue,
                    vector2EndValue);
    } else {
        // Takes the single axes and whatever fits neither shape. A mix of shapes gets an empty
        // setter, so InsertTween adds nothing.
        InsertTween(sequence, *target, GetRectTransformFloatSetter(type, *target, local), floatStartValue,
                    floatEndValue);
    }
}

void RectTransformTargetAnchorAnimator::AppendTo(const Sequence& sequence) {
    if (!moveX && !moveY) return;
    // The lambda owns copies of the references and flags, so later edits to the node do not reach
    // a built sequence.
    const FloatSetter move = [object = target, from = startAnchor, to = endAnchor, x = moveX, y = moveY](float blend) {
        // Tested on every step, because either end may disappear while the tween runs; the object
        // then stays where it is.
        if (!from || !to) return;
        // Read anew on each step so that moving ends are followed. With the ends at x = 0 and x =
        // 8, a blend of 0.25 gives 2.
        const Vec2 between = Lerp(from->Position(), to->Position(), blend);
        const Vec2 now = object->Position();
        // An axis that is switched off gets the object's present coordinate, which leaves it free
        // for other movers.
        object->SetPosition({x ? between.x : now.x, y ? between.y : now.y});
    };
    // The ends must be floats: T is deduced from the setter and from both values, so plain 0 and 1
    // would not compile.
    InsertTween(sequence, *target, move, 0.0f, 1.0f);
}

void AnchoredPositionAnimation::AppendTo(const Sequence& sequence) {
    const Vector2Setter move = std::bind_front(&SceneObject::SetAnchoredPosition, &*Target);
    InsertTween(sequence, *Target, move, StartValue, EndValue);
}

void SlicedFilledImageAnimation::AppendTo(const Sequence& sequence) {
    // The type needs its namespace because the member called Image hides it inside this class.
    const FloatSetter fill = std::bind_front(&Engine::Image::SetFillAmount, &*Image);
    InsertTween(sequence, *Image, fill, StartValue, EndValue);
}

DESCRIBE(RectTransformAnimator) {
    type.Field("target", &RectTransformAnimator::target)
        .Field("local", &RectTransformAnimator::local)
        .Field("type", &RectTransformAnimator::type)
        .Field("floatStartValue", &RectTransformAnimator::floatStartValue)
        .Field("floatEndValue", &RectTransformAnimator::floatEndValue)
        .Field("vector2StartValue", &RectTransformAnimator::vector2StartValue)
        .Field("vector2EndValue", &RectTransformAnimator::vector2EndValue)
        .Field("vector3StartValue", &RectTransformAnimator::vector3StartValue)
        .Field("vector3EndValue", &RectTransformAnimator::vector3EndValue);
}

DESCRIBE(RectTransformTargetAnchorAnimator) {
    using Node = RectTransformTargetAnchorAnimator;
    type.Field("target", &Node::target).Field("moveX", &Node::moveX).Field("moveY", &Node::moveY);
    type.Field("startAnchor", &Node::startAnchor).Field("endAnchor", &Node::endAnchor);
}

DESCRIBE(AnchoredPositionAnimation) {
    using Node = AnchoredPositionAnimation;
    type.Field("StartValue", &Node::StartValue).Field("EndValue", &Node::EndValue).Field("Target", &Node::Target);
}

DESCRIBE(SlicedFilledImageAnimation) {
    using Node = SlicedFilledImageAnimation;
    type.Field("StartValue", &Node::StartValue).Field("EndValue", &Node::EndValue).Field("Image", &Node::Image);
}

}  // namespace Fernhollow
