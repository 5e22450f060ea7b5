/*
 * Copies both texts of a WindowParams into the labels when a model is set.
 */
#include "Subsystem/UI/Windows/InfoWindow.h"

#include "Architecture/Logger/Log.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Text/Label.h"

namespace Fernhollow {

void InfoWindow::SetModel(IModel* model) {
    const auto* params = Cast<WindowParams>(model);
    // Null and a foreign type both end here, so `model` is tested again before its type is named.
    // The labels keep the texts that they had.
    if (!params) {
        return Log::Error("InfoWindow recived wrong model type {0}, expected model type of {1}",
                          model ? model->GetType().Name() : "none", TypeOf<WindowParams>().Name());
    }
    caption->SetText(params->CaptionText);
    description->SetText(params->DescriptionText);
}

DESCRIBE(InfoWindow::WindowParams) {
    type.Field("CaptionText", &InfoWindow::WindowParams::CaptionText)
        .Field("DescriptionText", &InfoWindow::WindowParams::DescriptionText);
}

DESCRIBE(InfoWindow) {
    type.Field("caption", &InfoWindow::caption).Field("description", &InfoWindow::description);
}

}  // namespace Fernhollow
