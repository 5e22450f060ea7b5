#pragma once

#include "Engine/Object/Object.h"

namespace Fernhollow {

namespace Engine {
class SceneObject;
}
class EntityInstance;

/// A place off the board that takes a dragged item, such as the bag's button.
class IMergeDropSlot : public virtual Object {
public:
    /// The rectangle that accepts drops; null while there is none.
    virtual SceneObject* Target() const = 0;
    /// Stores the item, or refuses it with false.
    virtual bool TakeItem(EntityInstance& item) = 0;
};

}  // namespace Fernhollow
