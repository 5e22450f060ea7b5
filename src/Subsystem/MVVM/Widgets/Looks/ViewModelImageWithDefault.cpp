/*
 * Shows the bound sprite at each refresh, or the default when the value is none.
 */
#include "Subsystem/MVVM/Widgets/Looks/ViewModelImageWithDefault.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void ViewModelImageWithDefault::Refresh() {
    ViewModel::Refresh();
    // The default stands in for none only. A value of another type gives a null sprite.
    OrOwn(image).SetSprite(GetValue().IsNone() ? defaultIfNull.Get() : GetValue().As<Sprite>());
}

DESCRIBE(ViewModelImageWithDefault) {
    type.Field("image", &ViewModelImageWithDefault::image)
        .Field("defaultIfNull", &ViewModelImageWithDefault::defaultIfNull);
}

}  // namespace Fernhollow
