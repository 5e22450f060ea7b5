/*
 * Declares a lookup from resource type to icon that is filled in the constructor and only read
 * afterwards.
 */
#pragma once

#include "Engine/Object/OrderedMap.h"
#include "Engine/Object/Ref.h"
#include "General/GameResources/IGameResourceIconHolder.h"

namespace Fernhollow {

class AssetsManager;

/// The icons that the settings give the resources.
class GameResourceIconHolder final : public IGameResourceIconHolder {
public:
    explicit GameResourceIconHolder(AssetsManager& assetsManager);

    Sprite* GetIconByResourceType(GameResourceType type) const override { return _sprites.ValueOr(type); }
    bool TryGetIconByResourceType(GameResourceType type, Sprite*& sprite) const override;

private:
    // Holds its own references, so the raw pointers handed out stay valid while this object lives.
    OrderedMap<GameResourceType, Ref<Sprite>> _sprites;
};

}  // namespace Fernhollow
