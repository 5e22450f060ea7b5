#pragma once

#include "Engine/Render/Graphic.h"
#include "Engine/Render/Material.h"
#include "Engine/Text/Label.h"
#include "Subsystem/TweenAnimator/Accessors/Accessors.h"
#include "Subsystem/TweenAnimator/Accessors/DataTypes.h"

namespace Fernhollow {

/// Setters for a whole colour or one channel of it; a channel setter is empty for a kind that is no channel. They must
/// not outlive the target.
namespace ColorHelper {

ColorSetter GetImageColorSetter(Graphic& target);
FloatSetter GetImageFloatSetter(ColorDataType kind, Graphic& target);
ColorSetter GetMaterialColorSetter(Material& target);
FloatSetter GetMaterialFloatSetter(ColorDataType kind, Material& target);
FloatSetter GetRichTextFloatSetter(ColorDataType kind, Label& target);

}  // namespace ColorHelper

}  // namespace Fernhollow
