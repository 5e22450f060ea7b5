/*
 * Pairs the element with a pool of its own type, which sets an element up from a parent, an item
 * and a unit index, and has it clean itself up when it is despawned.
 */
#pragma once

#include "Engine/Scene/ComponentPool.h"
#include "Game/Quests/Card/QuestRequireElement.h"

namespace Fernhollow {

/// One unit of an item that a pet wishes for.
class PetQuestRequireElement final : public QuestRequireElement {
public:
    struct Pool;
};

struct PetQuestRequireElement::Pool final
    : ComponentPool<PetQuestRequireElement, SceneObject&, MergeItemQuestElement&, int> {
    using ComponentPool::ComponentPool;
    void Reinitialize(SceneObject& parent, MergeItemQuestElement& element, int index,
                      PetQuestRequireElement& view) override;
    void OnDespawned(PetQuestRequireElement& view) override { view.Cleanup(); }
};

}  // namespace Fernhollow
