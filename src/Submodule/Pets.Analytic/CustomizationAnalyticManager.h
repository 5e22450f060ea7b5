/*
 * Declares a shared base that reports equipped items, and two subclasses that differ only in the
 * manager they listen to and the names they send.
 */
#pragma once

#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Customizations/RoomsCustomizationsManager.h"
#include "Subsystem/Analytics/FeatureAnalyticManager.h"

namespace Fernhollow {

/// Reports what is put on a wearer, and what it replaces.
class CustomizationAnalyticManager : public FeatureAnalyticManager {
protected:
    // Protected, because the base has no event name or key of its own.
    CustomizationAnalyticManager(CustomizationsManager& manager, const char* eventName, const char* wearerKey);

private:
    void HandleItemEquipped(const std::string& wearerID, const MultiEnum& slot, CustomizationItem& item,
                            const std::optional<std::string>& oldItemID, bool takenFromOther);

    // Only the pointer is stored, so the text must outlive this object. The string literals passed
    // by the subclasses do.
    const char* _eventName;
    const char* _wearerKey;
};

// Listens to pets only and sends PetItemChange, with the wearer under PetID.
class PetCustomizationAnalyticManager final : public CustomizationAnalyticManager {
public:
    explicit PetCustomizationAnalyticManager(PetsCustomizationsManager& manager)
        : CustomizationAnalyticManager(manager, "PetItemChange", "PetID") {}
};

// The counterpart for rooms, which sends RoomItemChange with the wearer under RoomID.
class RoomCustomizationAnalyticManager final : public CustomizationAnalyticManager {
public:
    explicit RoomCustomizationAnalyticManager(RoomsCustomizationsManager& manager)
        : CustomizationAnalyticManager(manager, "RoomItemChange", "RoomID") {}
};

}  // namespace Fernhollow
