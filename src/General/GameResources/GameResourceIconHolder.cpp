/*
 * Copies the icon references out of the resource settings once, at construction, and answers
 * lookups from that table; icons put into the settings later are not seen.
 */
#include "General/GameResources/GameResourceIconHolder.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Sprite.h"
#include "General/GameResources/GameResourcesSettings.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

GameResourceIconHolder::GameResourceIconHolder(AssetsManager& assetsManager) {
    for (const auto& [type, resource] : assetsManager.RequireModuleSettings<GameResourcesSettings>().resources) {
        _sprites[type] = resource->icon;
    }
}

bool GameResourceIconHolder::TryGetIconByResourceType(GameResourceType type, Sprite*& sprite) const {
    // Written on a miss too, so the caller's earlier pointer does not survive.
    sprite = GetIconByResourceType(type);
    return _sprites.Contains(type);
}

DESCRIBE(GameResourceIconHolder) {}

}  // namespace Fernhollow
