/*
 * Adds tweens that fade canvas groups or blend the colours of images, labels and materials. Each
 * colour node builds a setter for the whole colour and one for a channel, and the shared
 * InsertBlend picks one by `type`, together with the matching pair of values. Targets are
 * dereferenced while the sequence is being built, so they must be set by then.
 */
#include "Subsystem/TweenAnimator/Nodes/ColorAnimators.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/TweenAnimator/Accessors/ColorHelper.h"

namespace Fernhollow {

using namespace ColorHelper;

void CanvasGroupAnimator::AppendTo(const Sequence& sequence) {
    // Naming the type FloatSetter lets InsertTween deduce float. The setter keeps a plain pointer
    // to the group, taken now, so assigning another target later does not affect a built sequence.
    const FloatSetter fade = std::bind_front(&CanvasGroup::SetAlpha, &*target);
    InsertTween(sequence, *target, fade, floatStartValue, floatEndValue);
}

void ColorAnimator::InsertBlend(const Sequence& sequence, const Object& target, ColorSetter whole,
                                FloatSetter channel) {
    // Only the exact value Color takes this path; ColorR, for example, goes on to the float pair.
    if (DataTypesExtensions::IsColor(type)) return InsertTween(sequence, target, whole, colorStartValue, colorEndValue);
    InsertTween(sequence, target, channel, floatStartValue, floatEndValue);
}

void GraphicColorAnimator::AppendTo(const Sequence& sequence) {
    InsertBlend(sequence, *target, GetImageColorSetter(*target), GetImageFloatSetter(type, *target));
}

void ImageColorAnimator::AppendTo(const Sequence& sequence) {
    InsertBlend(sequence, *target, GetImageColorSetter(*target), GetImageFloatSetter(type, *target));
}

void TextColorAnimator::AppendTo(const Sequence& sequence) {
    // With no whole-colour setter, a label node whose type is Color adds nothing to the sequence.
    InsertBlend(sequence, *target, nullptr, GetRichTextFloatSetter(type, *target));
}

void MaterialColorAnimator::AppendTo(const Sequence& sequence) {
    // Chosen once per build, and before the setters, because they and the tween's target must all
    // refer to the same material. A shared material shows the blend on everything that uses it.
    Material& material = useSharedMaterial ? *target->material : target->CopyMaterial();
    InsertBlend(sequence, material, GetMaterialColorSetter(material), GetMaterialFloatSetter(type, material));
}

DESCRIBE(CanvasGroupAnimator) {
    type.Field("target", &CanvasGroupAnimator::target)
        .Field("floatStartValue", &CanvasGroupAnimator::floatStartValue)
        .Field("floatEndValue", &CanvasGroupAnimator::floatEndValue);
}

DESCRIBE(ColorAnimator) {
    type.Field("type", &ColorAnimator::type)
        .Field("floatStartValue", &ColorAnimator::floatStartValue)
        .Field("floatEndValue", &ColorAnimator::floatEndValue)
        .Field("colorStartValue", &ColorAnimator::colorStartValue)
        .Field("colorEndValue", &ColorAnimator::colorEndValue);
}

DESCRIBE(GraphicColorAnimator) {
    type.Field("target", &GraphicColorAnimator::target);
}

DESCRIBE(ImageColorAnimator) {
    type.Field("target", &ImageColorAnimator::target);
}

DESCRIBE(TextColorAnimator) {
    type.Field("target", &TextColorAnimator::target);
}

DESCRIBE(MaterialColorAnimator) {
    type.Field("target", &MaterialColorAnimator::target)
        .Field("useSharedMaterial", &MaterialColorAnimator::useSharedMaterial);
}

}  // namespace Fernhollow
