#pragma once

#include "Game/Buildings/BuildingQuestRequireElement.h"
#include "General/Quests/QuestElement.h"

namespace Fernhollow {

/// The list of what a building step asks for.
class BuildingQuestRequireController final : public Component {
public:
    void Construct(BuildingQuestRequireElement::Pool& pool) { _pool = pool; }

    /// An empty list hides the content.
    void SetData(const QuestElements& requirements);
    void Clear();

private:
    friend Description<BuildingQuestRequireController>;

    void WhenDestroyed() override { Clear(); }

    Weak<SceneObject> _content;
    Weak<BuildingQuestRequireElement::Pool> _pool;
    std::vector<Weak<BuildingQuestRequireElement>> _elements;
};

}  // namespace Fernhollow
