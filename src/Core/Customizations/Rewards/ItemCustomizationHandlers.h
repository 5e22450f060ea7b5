#pragma once

#include "General/Quests/Exchange/RewardOnlyHandler.h"

namespace Fernhollow {

class CustomizationsManager;
class ItemCustomizationQuestElement;
class PetsCustomizationsManager;
class RoomsCustomizationsManager;

/// Gives catalogue items for the exchange. It refuses to sell what the player has, or more than one copy.
class ItemCustomizationHandler : public RewardOnlyHandler {
public:
    const Type& ElementType() const override { return _elementType; }
    bool CanGiveResource(QuestElement& element) override;
    bool GiveResource(QuestElement& element, const std::string& reason) override;

protected:
    ItemCustomizationHandler(CustomizationsManager& manager, const Type& elementType)
        : _manager(manager), _elementType(elementType) {}

private:
    /// Null unless the element is of this handler's kind and names an item of the catalogue.
    const ItemCustomizationQuestElement* Accept(const QuestElement& element) const;

    CustomizationsManager& _manager;
    const Type& _elementType;
};

class PetCustomizationQuestResourcesHandler final : public ItemCustomizationHandler {
public:
    explicit PetCustomizationQuestResourcesHandler(PetsCustomizationsManager& manager);
};

class RoomCustomizationQuestResourcesHandler final : public ItemCustomizationHandler {
public:
    explicit RoomCustomizationQuestResourcesHandler(RoomsCustomizationsManager& manager);
};

}  // namespace Fernhollow
