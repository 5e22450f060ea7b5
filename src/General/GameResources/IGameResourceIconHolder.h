#pragma once

#include "Engine/Object/Object.h"
#include "General/GameResources/GameResourceType.h"

namespace Fernhollow {

namespace Engine {
class Sprite;
}

/// The icons of the resources, for prices and rewards.
class IGameResourceIconHolder : public virtual Object {
public:
    /// Null for a type that has none.
    virtual Sprite* GetIconByResourceType(GameResourceType type) const = 0;
    virtual bool TryGetIconByResourceType(GameResourceType type, Sprite*& sprite) const = 0;
};

}  // namespace Fernhollow
