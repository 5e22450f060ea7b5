#pragma once

#include "Engine/Scene/ComponentPool.h"

namespace Fernhollow::Engine {
class Image;
class Label;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class IQuestIconHolder;
class QuestElement;

/// One thing that a building step asks for, and how much of it the player has.
class BuildingQuestRequireElement final : public Component {
public:
    struct Pool final : ComponentPool<BuildingQuestRequireElement, SceneObject&, QuestElement&> {
        using ComponentPool::ComponentPool;
        void Reinitialize(SceneObject& parent, QuestElement& element, BuildingQuestRequireElement& row) override;
    };

    void Construct(IQuestIconHolder& questIconHolder);

    /// Shows the count of this moment; it does not follow changes.
    void Reinitialize(QuestElement& element);

private:
    friend Description<BuildingQuestRequireElement>;

    Weak<SceneObject> _readyBg;
    Weak<SceneObject> _notReadyBg;
    Weak<Image> _icon;
    Weak<Label> _notReadyText;
    Weak<Label> _readyText;
    Weak<IQuestIconHolder> _questIconHolder;
};

}  // namespace Fernhollow
