#pragma once

#include "Architecture/Patterns/MultiEnum.h"
#include "Engine/Object/OrderedMap.h"
#include "Engine/Object/OrderedSet.h"
#include "General/Quests/QuestElement.h"

namespace Fernhollow {

class AssetsManager;
class CustomizationsSettings;
class PetsCustomizationsManager;
class SlotsManager;

/// Draws the items of a surprise reward.
class CustomizationRandomRewardsManager final : public virtual Object {
public:
    using PrestigeByItem = OrderedMap<std::string, int>;

    CustomizationRandomRewardsManager(AssetsManager& assetsManager, PetsCustomizationsManager& petsManager,
                                      SlotsManager& slotsManager);

    /// It may name what the player has, or one item twice: pass it through the `ItemsDuster`. With `debug` the draw is
    /// logged step by step.
    QuestElements GetRewards(const std::string& presetID, bool debug = false) const;

    /// Those for any type of slot that a collected pet has.
    PrestigeByItem GetAvailablePetItems() const;
    /// The open slots of the player's hidden rooms, which exist to say what may be drawn.
    OrderedSet<MultiEnum> GetAvailableRoomSlotTypes() const;
    PrestigeByItem GetAvailableRoomItems() const;

private:
    CustomizationsSettings& _settings;
    PetsCustomizationsManager& _petsManager;
    SlotsManager& _slotsManager;
};

}  // namespace Fernhollow
