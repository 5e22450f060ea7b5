/*
 * Shows a price on a button, either as icon and amount or as text alone. An element goes through
 * the check for free prices and then to the base label, while a ready price text is shown as it
 * is. Both paths also set whether the button can be pressed.
 */
#include "General/ResourcesUI/Prices/PriceButton.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Label.h"
#include "General/FreeTickets/FreeTicketQuestElement.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "Subsystem/Localize/LocalizationExtensions.h"

namespace Fernhollow {

namespace {

bool IsFree(const QuestElement& element) {
    // A free ticket counts as free whatever its amount. A resource does so only without a type or
    // with an amount of 0, and other kinds never do.
    if (element.Is<FreeTicketQuestElement>()) return true;
    const auto* resource = element.As<ResourceQuestElement>();
    return resource && (resource->type == GameResourceType::None || resource->amount == 0);
}

}  // namespace

void PriceButton::Set(const QuestElement& element) {
    EnableButton();
    if (IsFree(element)) return ShowTextAlone(GetLocalized(_freeAlias));
    // An earlier free or text price may have hidden the icon, and the base `Set` does not show it
    // again.
    _icon->GetObject().SetActive(true);
    PriceIconLabel::Set(element);
}

void PriceButton::Set(const std::string& price) {
    SetUsable(!price.empty());
    ShowTextAlone(price);
}

void PriceButton::SetUsable(bool usable) {
    _btn->SetInteractable(usable);
    Sprite* look = usable ? _enabledSprite : _disabledSprite;
    auto* image = _btn->GetObject().GetComponent<Image>();
    // Without a sprite for this state the image keeps its present look.
    if (look && image) image->SetSprite(look);
}

void PriceButton::ShowTextAlone(const std::string& text) {
    _icon->GetObject().SetActive(false);
    _amount->SetText(text);
}

DESCRIBE(PriceButton) {
    type.Field("_btn", &PriceButton::_btn)
        .Field("_freeAlias", &PriceButton::_freeAlias)
        .Field("_enabledSprite", &PriceButton::_enabledSprite)
        .Field("_disabledSprite", &PriceButton::_disabledSprite);
}

}  // namespace Fernhollow
