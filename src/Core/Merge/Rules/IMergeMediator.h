#pragma once

#include <optional>

#include "Architecture/Patterns/MultiEnum.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow {

/// Why a lack of energy is reported.
struct NotEnoughEnergyCallReason : IMultiEnumObject {
    static constexpr std::string_view ENUM_NAME = "NotEnoughEnergyCallReason";

    static inline const MultiEnum None{ENUM_NAME, "None"};
    static inline const MultiEnum ItemGeneratorTap{ENUM_NAME, "ItemGeneratorTap"};
};

/// How the board tells the rest of the game what has happened on it.
class IMergeMediator : public virtual Object {
public:
    virtual void NotEnoughEnergy(const std::optional<MultiEnum>& callReason) = 0;
    /// The position, in the world, is where to say so.
    virtual void NotEnoughSpaceOnBoard(Vec2 msgPos) = 0;
    virtual void ItemSpawned() = 0;
    /// The inbox was tapped, whether or not there was room.
    virtual void ItemSpawnedFromRewardQueue() = 0;
    virtual void ItemsMerged() = 0;
    virtual void SpawnerIsEmpty() = 0;
};

}  // namespace Fernhollow
