#pragma once

#include "General/GameResources/GameResourceType.h"
#include "General/Quests/QuestElement.h"

namespace Fernhollow {

class ResourceQuestElementSave final : public QuestElementSave {
public:
    GameResourceType type = GameResourceType::None;

    Ref<QuestElement> LoadToInstance() const override;
};

/// An amount of a game resource. One of type None is free, and gives nothing.
class ResourceQuestElement final : public QuestElement {
public:
    ResourceQuestElement() = default;
    ResourceQuestElement(GameResourceType type, int amount) : type(type) { this->amount = amount; }

    GameResourceType type = GameResourceType::None;

    Ref<QuestElementSave> Save() const override;
    void Load(const QuestElementSave& save) override;
};

}  // namespace Fernhollow
