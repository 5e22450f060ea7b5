#pragma once

#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Render/Graphics/SpriteRenderer.h"
#include "Engine/Text/Label.h"
#include "Subsystem/TweenAnimator/Accessors/Accessors.h"
#include "Subsystem/TweenAnimator/Accessors/DataTypes.h"
#include "Subsystem/TweenAnimator/AnimationNode.h"

namespace Fernhollow {

/// Fades a group.
struct CanvasGroupAnimator final : AnimatorNode {
    void AppendTo(const Sequence& sequence) override;

    Weak<CanvasGroup> target;
    float floatStartValue = 0;
    float floatEndValue = 0;
};

/// Blends a whole colour between the colour values, or one channel between the float values.
struct ColorAnimator : AnimatorNode {
    ColorDataType type = ColorDataType::Color;
    float floatStartValue = 0;
    float floatEndValue = 0;
    Color colorStartValue;
    Color colorEndValue;

protected:
    void InsertBlend(const Sequence& sequence, const Object& target, ColorSetter whole, FloatSetter channel);
};

struct GraphicColorAnimator : ColorAnimator {
    void AppendTo(const Sequence& sequence) override;

    Weak<Graphic> target;
};

struct ImageColorAnimator final : ColorAnimator {
    void AppendTo(const Sequence& sequence) override;

    Weak<Image> target;
};

/// Drives single channels only.
struct TextColorAnimator final : ColorAnimator {
    void AppendTo(const Sequence& sequence) override;

    Weak<Label> target;
};

struct MaterialColorAnimator final : ColorAnimator {
    void AppendTo(const Sequence& sequence) override;

    Weak<SpriteRenderer> target;
    /// Otherwise each build gives the renderer a copy of its own.
    bool useSharedMaterial = false;
};

}  // namespace Fernhollow
