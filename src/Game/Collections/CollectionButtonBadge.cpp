/*
 * Reads the badge's value from the collections manager and refreshes it whenever an item's status
 * changes there.
 */
#include "Game/Collections/CollectionButtonBadge.h"

#include "Engine/Reflection/Describe.h"
#include "Game/Collections/CollectionsManager.h"

namespace Fernhollow {

void CollectionButtonBadge::Construct(CollectionsManager& collectionsManager) {
    _collectionsManager = collectionsManager;
}

std::string CollectionButtonBadge::Value() const {
    // The value is a single space rather than a count, so one waiting reward and ten give the same
    // result.
    return _collectionsManager->HasDiscoveredItems() ? " " : "";
}

void CollectionButtonBadge::Subscribe() {
    _collectionsManager->ItemStatusChanged.Add(this, &CollectionButtonBadge::UpdateValue);
}

void CollectionButtonBadge::UnSubscribe() {
    // The manager reference can be empty here, so it is tested before use.
    if (_collectionsManager) _collectionsManager->ItemStatusChanged.RemoveAll(this);
}

DESCRIBE(CollectionButtonBadge) {}

}  // namespace Fernhollow
