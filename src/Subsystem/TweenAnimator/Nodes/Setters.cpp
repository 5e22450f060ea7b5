/*
 * Adds callbacks that write one value when the sequence passes the node's time. Each node picks a
 * setter for its target while the sequence is built and hands it over with a copy of the value, so
 * later edits to the node's value do not change a built sequence. Nodes with a `type` first sort
 * it by shape to find the right setter and value, and a kind without a setter adds nothing.
 * Targets must be set before building.
 */
#include "Subsystem/TweenAnimator/Nodes/Setters.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/TweenAnimator/Accessors/ColorHelper.h"
#include "Subsystem/TweenAnimator/Accessors/TransformHelper.h"

namespace Fernhollow {

using namespace ColorHelper;
using namespace DataTypesExtensions;
using namespace TransformHelper;

void CanvasGroupSetter::AppendTo(const Sequence& sequence) {
    // The explicit float is needed because a bound member function does not reveal T.
    InsertValue<float>(sequence, *target, std::bind_front(&CanvasGroup::SetAlpha, &*target), floatValue);
}

void ColorSetterNode::InsertColor(const Sequence& sequence, const Object& target, ColorSetter whole,
                                  FloatSetter channel) {
    // The channel setter is built by the caller even when the whole colour is chosen, and is then
    // simply dropped.
    if (IsColor(type)) return InsertValue(sequence, target, whole, colorValue);
    InsertValue(sequence, target, channel, floatValue);
}

void ImageColorSetter::AppendTo(const Sequence& sequence) {
    InsertColor(sequence, *target, GetImageColorSetter(*target), GetImageFloatSetter(type, *target));
}

void MaterialColorSetter::AppendTo(const Sequence& sequence) {
    // The copy is made while the sequence is built, not when its time comes, so the renderer
    // already has its own material before the colour changes.
    Material& material = useSharedMaterial ? *target->material : target->CopyMaterial();
    InsertColor(sequence, material, GetMaterialColorSetter(material), GetMaterialFloatSetter(type, material));
}

void ObjectSetter::AppendTo(const Sequence& sequence) {
    InsertValue<bool>(sequence, *target, std::bind_front(&SceneObject::SetActive, &*target), setActive);
}

void ParticlesSetter::AppendTo(const Sequence& sequence) {
    // Goes to the sequence directly, as there is no value to hand to a setter. The lambda copies
    // the reference and the flag, and InsertValue's check for an empty setter does not apply.
    sequence.InsertCallback(time, &*particles, [system = particles, play = play] {
        if (!play) system->Stop();
        // Clearing happens in both cases. It comes after Stop, so that the emptied system is no
        // longer running, and before Play, so that the new run starts without old particles.
        system->Clear();
        if (play) system->Play();
    });
}

void TransformSetter::AppendTo(const Sequence& sequence) {
    if (IsVector3(type))
        return InsertValue(sequence, *target, GetTransformVectorSetter(type, *target, local), vectorValue);
    // ScaleY, for example, is 1024 and lies outside the vector mask, so it comes here. Its setter
    // reads the scale when the callback fires, replaces y and writes x back as it was.
    InsertValue(sequence, *target, GetTransformFloatSetter(type, *target, local), floatValue);
}

void RectTransformSetter::AppendTo(const Sequence& sequence) {
    if (IsVector3(type)) {
        // Valid because Position, Rotation and Scale have the same values in both enums.
        const auto kind = static_cast<TransformDataType>(type);
        InsertValue(sequence, *target, GetTransformVectorSetter(kind, *target, local), vector3Value);
    } else if (IsVector2(type)) {
        // Size, pivot and anchors have no world or local form, so `local` plays no part.
        InsertValue(sequence, *target, GetRectTransformVector2Setter(type, *target), vector2Value);
    } else {
        // Also serves the axes of position, rotation and scale, for which the helper falls back to
        // the plain transform setter and does use `local`.
        InsertValue(sequence, *target, GetRectTransformFloatSetter(type, *target, local), floatValue);
    }
}

DESCRIBE(CanvasGroupSetter) {
    type.Field("target", &CanvasGroupSetter::target).Field("floatValue", &CanvasGroupSetter::floatValue);
}

// In these blocks `type` is the builder, while the quoted "type" is the node's own field.
DESCRIBE(ColorSetterNode) {
    type.Field("type", &ColorSetterNode::type)
        .Field("floatValue", &ColorSetterNode::floatValue)
        .Field("colorValue", &ColorSetterNode::colorValue);
}

DESCRIBE(ImageColorSetter) {
    type.Field("target", &ImageColorSetter::target);
}

DESCRIBE(MaterialColorSetter) {
    type.Field("target", &MaterialColorSetter::target)
        .Field("useSharedMaterial", &MaterialColorSetter::useSharedMaterial);
}

DESCRIBE(ObjectSetter) {
    type.Field("target", &ObjectSetter::target).Field("setActive", &ObjectSetter::setActive);
}

DESCRIBE(ParticlesSetter) {
    type.Field("particles", &ParticlesSetter::particles).Field("play", &ParticlesSetter::play);
}

DESCRIBE(TransformSetter) {
    type.Field("target", &TransformSetter::target)
        .Field("type", &TransformSetter::type)
        .Field("local", &TransformSetter::local)
        .Field("floatValue", &TransformSetter::floatValue)
        .Field("vectorValue", &TransformSetter::vectorValue);
}

DESCRIBE(RectTransformSetter) {
    type.Field("target", &RectTransformSetter::target)
        .Field("local", &RectTransformSetter::local)
        .Field("type", &RectTransformSetter::type)
        .Field("floatValue", &RectTransformSetter::floatValue)
        .Field("vector2Value", &RectTransformSetter::vector2Value)
        .Field("vector3Value", &RectTransformSetter::vector3Value);
}

}  // namespace Fernhollow
