#pragma once

#include <optional>

#include "Engine/Object/Ref.h"
#include "Submodule/MergeView/Hints/MergeTipLogic.h"

namespace Fernhollow {

class Board;
class EntityInstance;

/// Two items that would merge if the second were dragged onto the first.
struct MergePair {
    Ref<EntityInstance> first;
    Ref<EntityInstance> second;
};

/// Looks for merges that the player could make.
namespace MergePairs {

/// Twins of which one is stuck under a cover come first, then generators, then resources, then the lowest level.
std::optional<MergePair> FindPair(const Board& board, MergeTipLogic logic);
/// Whether any twins lie on the board of which at least one can be dragged.
bool AnyOn(const Board& board);

}  // namespace MergePairs

}  // namespace Fernhollow
