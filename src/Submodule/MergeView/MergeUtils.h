#pragma once

namespace Fernhollow {

class EntityInstance;

namespace MergeUtils {

/// Whether the other item is a twin of the first, or one that the first works on as a booster. A chain's special merges
/// do not count: they are for the player to find.
bool IsMergeableTo(const EntityInstance* self, const EntityInstance* other);
/// Whether the item could merge with a twin, if it had one.
bool IsMergeable(const EntityInstance& item);

}  // namespace MergeUtils

}  // namespace Fernhollow
