/*
 * Gives the order card's element its own pool, separate from the other element types; the pool
 * fills an element from a parent, an item and a unit index, and cleans it on despawning.
 */
#pragma once

#include "Engine/Scene/ComponentPool.h"
#include "Game/Quests/Card/QuestRequireElement.h"

namespace Fernhollow {

/// A required item on an order's card.
class MergeQuestRequireElement final : public QuestRequireElement {
public:
    struct Pool;
};

struct MergeQuestRequireElement::Pool final
    : ComponentPool<MergeQuestRequireElement, SceneObject&, MergeItemQuestElement&, int> {
    using ComponentPool::ComponentPool;

    void Reinitialize(SceneObject& parent, MergeItemQuestElement& element, int index,
                      MergeQuestRequireElement& view) override;
    void OnDespawned(MergeQuestRequireElement& view) override { view.Cleanup(); }
};

}  // namespace Fernhollow
