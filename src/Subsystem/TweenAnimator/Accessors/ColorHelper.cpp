/*
 * Makes setters that bind a graphic, material or label by reference, so that a caller can drive
 * its colour through a plain function. The channel setters share one template, which needs only
 * GetColor and SetColor from the target.
 */
#include "Subsystem/TweenAnimator/Accessors/ColorHelper.h"

namespace Fernhollow::ColorHelper {
namespace {

template <class Target>
FloatSetter ChannelSetter(ColorDataType kind, Target& target) {
    const auto through = [&target](Color (*replace)(Color, float)) {
        // Reads the colour anew on each call, so setters for different channels can run side by
        // side: alpha 0.5 on (1, 0, 0, 1) writes (1, 0, 0, 0.5).
        return [&target, replace](float value) { target.SetColor(replace(target.GetColor(), value)); };
    };
    switch (kind) {
        case ColorDataType::ColorR: return through(&Extensions::SetR);
        case ColorDataType::ColorG: return through(&Extensions::SetG);
        case ColorDataType::ColorB: return through(&Extensions::SetB);
        case ColorDataType::ColorA: return through(&Extensions::SetA);
        default: return nullptr;
    }
}

}  // namespace

ColorSetter GetImageColorSetter(Graphic& target) {
    return [&target](Color color) { target.SetColor(color); };
}

FloatSetter GetImageFloatSetter(ColorDataType kind, Graphic& target) {
    return ChannelSetter(kind, target);
}

ColorSetter GetMaterialColorSetter(Material& target) {
    return [&target](Color color) { target.SetColor(color); };
}

FloatSetter GetMaterialFloatSetter(ColorDataType kind, Material& target) {
    return ChannelSetter(kind, target);
}

FloatSetter GetRichTextFloatSetter(ColorDataType kind, Label& target) {
    return ChannelSetter(kind, target);
}

}  // namespace Fernhollow::ColorHelper
