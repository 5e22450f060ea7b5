/*
 * Fills a container with one pooled row per requirement, giving the former rows back to the pool
 * before a refill and on destruction.
 */
#include "Game/Buildings/BuildingQuestRequireController.h"

#include <utility>

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void BuildingQuestRequireController::SetData(const QuestElements& requirements) {
    Clear();
    _content->SetActive(!requirements.empty());
    for (const auto& requirement : requirements) _elements.emplace_back(_pool->Spawn(*_content, *requirement));
}

void BuildingQuestRequireController::Clear() {
    // The member list is already empty while the rows go back, and a row or pool that no longer
    // exists is passed over.
    for (const auto& row : std::exchange(_elements, {})) {
        if (row && _pool) _pool->Despawn(*row);
    }
}

DESCRIBE(BuildingQuestRequireController) {
    type.Field("_content", &BuildingQuestRequireController::_content);
}

}  // namespace Fernhollow
