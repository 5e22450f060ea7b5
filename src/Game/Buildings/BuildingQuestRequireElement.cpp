/*
 * Draws one requirement as an icon and a count, switching between a ready and a not ready pair of
 * background and label. The pool attaches a row to its parent and then fills it. Construct has to
 * come before that, since filling asks the icon holder for the sprite.
 */
#include "Game/Buildings/BuildingQuestRequireElement.h"

#include <fmt/format.h>

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Text/Label.h"
#include "General/Quests/IQuestIconHolder.h"
#include "General/Quests/QuestElement.h"

namespace Fernhollow {

void BuildingQuestRequireElement::Pool::Reinitialize(SceneObject& parent, QuestElement& element,
                                                     BuildingQuestRequireElement& row) {
    row.GetObject().SetParent(&parent, false);
    row.Reinitialize(element);
}

void BuildingQuestRequireElement::Construct(IQuestIconHolder& questIconHolder) {
    _questIconHolder = questIconHolder;
}

void BuildingQuestRequireElement::Reinitialize(QuestElement& element) {
    _icon->SetSprite(_questIconHolder->GetIconByQuestElement(&element));
    const bool ready = element.CanBeClaimed();
    _readyBg->SetActive(ready);
    _readyText->GetObject().SetActive(ready);
    _notReadyBg->SetActive(!ready);
    _notReadyText->GetObject().SetActive(!ready);
    if (ready) {
        // The needed amount stands on both sides, so a player with more than enough, say 7 for 5,
        // still reads 5/5.
        _readyText->SetText(fmt::format("{0}/{0}", element.amount));
    } else {
        // Only the available amount is coloured: 2 of 5 gives a red 2 followed by a plain /5.
        _notReadyText->SetText(
            fmt::format("<color=#E23E3B>{0}</color>/{1}", element.AvailableAmount(), element.amount));
    }
}

DESCRIBE(BuildingQuestRequireElement) {
    using Self = BuildingQuestRequireElement;
    type.Field("_readyBg", &Self::_readyBg)
        .Field("_notReadyBg", &Self::_notReadyBg)
        .Field("_icon", &Self::_icon)
        .Field("_notReadyText", &Self::_notReadyText)
        .Field("_readyText", &Self::_readyText);
}

}  // namespace Fernhollow
