#include "Game/Unlocks/MapWindowMechanic.h"

#include "Engine/Reflection/Describe.h"
#include "Submodule/Brook.Quests/Flow/BrookQuestsManager.h"

namespace Fernhollow {

void MapWindowMechanic::Construct(BrookQuestsManager& brookQuestsManager) {
    _brookQuestsManager = brookQuestsManager;
}

bool MapWindowMechanic::IsReached() const {
    return _brookQuestsManager->CompletedQuestsCount() >= OrdersNeeded;
}

void MapWindowMechanic::Subscribe() {
    if (!IsClosed()) return;
    _brookQuestsManager->CompletedQuestsCountChanged.Add(this, [this] { OpenIfReached(); });
    // The count and the status are saved apart, so the count may be ahead.
    OpenIfReached();
}

void MapWindowMechanic::Unsubscribe() {
    if (_brookQuestsManager) _brookQuestsManager->CompletedQuestsCountChanged.RemoveAll(this);
}

DESCRIBE(MapWindowMechanic) {}

}  // namespace Fernhollow
