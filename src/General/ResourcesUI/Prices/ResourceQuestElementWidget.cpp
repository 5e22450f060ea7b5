/*
 * Switches its object on or off by whether the value is a resource element, then lets the base
 * class set the icon and writes the amount into the label.
 */
#include "General/ResourcesUI/Prices/ResourceQuestElementWidget.h"

#include <fmt/format.h>

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Label.h"
#include "General/GameResources/ResourceQuestElement.h"

namespace Fernhollow {

void ResourceQuestElementWidget::SetModel(const Value& value) {
    const auto* element = value.As<ResourceQuestElement>();
    GetObject().SetActive(element != nullptr);
    if (!element) return;
    ResourceIconWidget::SetModel(value);
    // `format` is data, so fmt can only check it at run time, and a malformed one throws here.
    // With "+{0}" and an amount of 5 the label reads "+5".
    label->SetText(fmt::format(fmt::runtime(format.empty() ? "{0}" : format), element->amount));
}

DESCRIBE(ResourceQuestElementWidget) {
    type.Field("label", &ResourceQuestElementWidget::label).Field("format", &ResourceQuestElementWidget::format);
}

}  // namespace Fernhollow
