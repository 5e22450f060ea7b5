#pragma once

#include "General/Quests/QuestElement.h"

namespace Fernhollow {

namespace Engine {
class Sprite;
}

/// The picture of any price or reward, so that a widget need not know the kinds of element.
class IQuestIconHolder : public virtual Object {
public:
    /// False, and null, for no element and for a kind that has no picture.
    virtual bool TryGetIconByQuestElement(const QuestElement* element, Sprite*& sprite) const = 0;

    Sprite* GetIconByQuestElement(const QuestElement* element) const {
        Sprite* sprite = nullptr;
        TryGetIconByQuestElement(element, sprite);
        return sprite;
    }
};

}  // namespace Fernhollow
