#pragma once

#include <string>

#include "Engine/Object/OrderedMap.h"
#include "Engine/Object/Ref.h"
#include "General/Quests/IQuestIconHolder.h"

namespace Fernhollow {

class CustomizationsSettings;
class IGameResourceIconHolder;

/// Finds the picture of a resource, a board item, a cover or a customization.
class QuestIconHolder final : public IQuestIconHolder {
public:
    explicit QuestIconHolder(IGameResourceIconHolder& resourceIconHolder) : _resourceIconHolder(resourceIconHolder) {}

    bool TryGetIconByQuestElement(const QuestElement* element, Sprite*& sprite) const override;

    /// Customizations have no pictures until a game that has them hands in its catalogue.
    void AddIcons(const CustomizationsSettings& catalogue);

private:
    bool TryGetListedIcon(const std::string& id, Sprite*& sprite) const;

    /// By the ID of the item or preset.
    OrderedMap<std::string, Ref<Sprite>> _sprites;
    IGameResourceIconHolder& _resourceIconHolder;
};

}  // namespace Fernhollow
