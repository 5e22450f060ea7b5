#pragma once

#include "Architecture/Patterns/MultiEnum.h"
#include "Subsystem/NotificationBadge/BaseNotificationBadge.h"

namespace Fernhollow {

class PetsCustomizationsManager;
class PrestigeManager;
class RoomsCustomizationsManager;

/// Which items a badge watches. What is left out narrows nothing.
struct TrackingTargetDefinition {
    enum class TrackingType { ROOM = 0, PET = 1 };

    TrackingType Type = TrackingType::ROOM;
    std::optional<MultiEnum> ItemType;
    /// The pet or room.
    std::optional<std::string> HandlerId;
    std::string ConcreteItemId;
};

/// Marks a button behind which there are items that the player has not looked at yet.
class CustomizationItemButtonBadge final : public BaseNotificationBadge {
public:
    enum class LabelType { DEFAULT = 0, EMPTY = 1, COUNT = 2 };

    void Construct(PrestigeManager& prestigeManager, RoomsCustomizationsManager& rooms,
                   PetsCustomizationsManager& pets);
    void Initialize(LabelType labelType, std::vector<TrackingTargetDefinition> targets);
    std::string Value() const override;

private:
    void Subscribe() override;
    void UnSubscribe() override;
    size_t CountFor(const TrackingTargetDefinition& target) const;

    Weak<PrestigeManager> _prestigeManager;
    Weak<RoomsCustomizationsManager> _rooms;
    Weak<PetsCustomizationsManager> _pets;
    std::vector<TrackingTargetDefinition> _targets;
    LabelType _labelType = LabelType::DEFAULT;
};

/// Has a badge watch every item of every pet and room.
class CustomizationItemButtonBadgeMapInit final : public Component {
private:
    friend Description<CustomizationItemButtonBadgeMapInit>;

    void WhenWoken() override;

    Weak<CustomizationItemButtonBadge> _badge;
};

}  // namespace Fernhollow
