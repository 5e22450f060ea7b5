/*
 * Turns the type of a bound resource element into a sprite: the holder given to `Construct` looks
 * it up, and the described `icon` image displays it.
 */
#include "General/ResourcesUI/Prices/ResourceIconWidget.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "General/GameResources/ResourceQuestElement.h"

namespace Fernhollow {

void ResourceIconWidget::SetModel(const Value& value) {
    const auto* element = value.As<ResourceQuestElement>();
    if (element) icon->SetSprite(iconHolder->GetIconByResourceType(element->type));
}

DESCRIBE(ResourceIconWidget) {
    type.Field("icon", &ResourceIconWidget::icon);
}

}  // namespace Fernhollow
