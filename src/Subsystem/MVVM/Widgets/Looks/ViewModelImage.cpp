/*
 * Puts the bound sprite on the image at each refresh and can hide the image's object when there is
 * none.
 */
#include "Subsystem/MVVM/Widgets/Looks/ViewModelImage.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void ViewModelImage::Refresh() {
    ViewModel::Refresh();
    auto* sprite = GetValue().As<Sprite>();
    OrOwn(image).SetSprite(sprite);
    // Without hideIfNull, the object's active state is never touched here.
    if (hideIfNull) image->GetObject().SetActive(sprite != nullptr);
}

DESCRIBE(ViewModelImage) {
    type.Field("image", &ViewModelImage::image).Field("hideIfNull", &ViewModelImage::hideIfNull);
}

}  // namespace Fernhollow
