/*
 * Shows the icon that the icon holder gives for an element, beside the element's amount.
 * `SetModel` ends in the virtual `Set`, so a bound `PriceButton` also gets its own handling of
 * free prices.
 */
#include "General/ResourcesUI/Prices/PriceIconLabel.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Text/Label.h"

namespace Fernhollow {

void PriceIconLabel::Set(const QuestElement& element) {
    _icon->SetSprite(_iconHolder->GetIconByQuestElement(&element));
    _amount->SetText(std::to_string(element.amount));
}

void PriceIconLabel::SetModel(const Value& value) {
    if (const auto* element = value.As<QuestElement>()) Set(*element);
}

void PriceIconLabel::SetAlphaColor(float alpha) {
    _icon->SetAlpha(alpha);
    _amount->SetAlpha(alpha);
}

DESCRIBE(PriceIconLabel) {
    type.Field("_icon", &PriceIconLabel::_icon).Field("_amount", &PriceIconLabel::_amount);
}

}  // namespace Fernhollow
