#pragma once

#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Render/Graphics/SpriteRenderer.h"
#include "Subsystem/TweenAnimator/Accessors/Accessors.h"
#include "Subsystem/TweenAnimator/Accessors/DataTypes.h"
#include "Subsystem/TweenAnimator/AnimationNode.h"

namespace Fernhollow {

// The nodes that write one value at one moment.

struct CanvasGroupSetter final : AnimationNode {
    void AppendTo(const Sequence& sequence) override;

    Weak<CanvasGroup> target;
    float floatValue = 0;
};

/// Sets a whole colour to the colour value, or one channel to the float value.
struct ColorSetterNode : AnimationNode {
    ColorDataType type = ColorDataType::Color;
    float floatValue = 0;
    Color colorValue;

protected:
    void InsertColor(const Sequence& sequence, const Object& target, ColorSetter whole, FloatSetter channel);
};

struct ImageColorSetter final : ColorSetterNode {
    void AppendTo(const Sequence& sequence) override;

    Weak<Image> target;
};

struct MaterialColorSetter final : ColorSetterNode {
    void AppendTo(const Sequence& sequence) override;

    Weak<SpriteRenderer> target;
    bool useSharedMaterial = false;
};

/// Switches an object on or off.
struct ObjectSetter final : AnimationNode {
    void AppendTo(const Sequence& sequence) override;

    Weak<SceneObject> target;
    bool setActive = true;
};

/// Starts a particle system afresh, or stops and empties it.
struct ParticlesSetter final : AnimationNode {
    void AppendTo(const Sequence& sequence) override;

    Weak<ParticleSystem> particles;
    bool play = true;
};

struct TransformSetter final : AnimationNode {
    void AppendTo(const Sequence& sequence) override;

    Weak<SceneObject> target;
    TransformDataType type = TransformDataType::Position;
    bool local = false;
    float floatValue = 0;
    Vec3 vectorValue;
};

struct RectTransformSetter final : AnimationNode {
    void AppendTo(const Sequence& sequence) override;

    Weak<SceneObject> target;
    bool local = false;
    RectTransformDataType type = RectTransformDataType::Position;
    float floatValue = 0;
    Vec2 vector2Value;
    Vec3 vector3Value;
};

}  // namespace Fernhollow
