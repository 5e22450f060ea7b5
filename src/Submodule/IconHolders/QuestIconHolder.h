#pragma once

#include "General/Quests/IQuestIconHolder.h"

namespace Fernhollow {

class IGameResourceIconHolder;

/// Finds the picture of a resource, a board item or a cover.
class QuestIconHolder final : public IQuestIconHolder {
public:
    explicit QuestIconHolder(IGameResourceIconHolder& resourceIconHolder) : _resourceIconHolder(resourceIconHolder) {}

    bool TryGetIconByQuestElement(const QuestElement* element, Sprite*& sprite) const override;

private:
    IGameResourceIconHolder& _resourceIconHolder;
};

}  // namespace Fernhollow
