#pragma once

#include "Architecture/Patterns/MultiEnum.h"
#include "General/Entities/EntitySettings.h"
#include "Subsystem/AssetsManager/ReferencedAsset.h"

namespace Fernhollow {

class EntityModel;

class EmptyItemBehaviour final : public EntityBehaviour {};

/// The base of the entries that say what a board item means to the wardrobe, and make it do nothing.
class BoardItemMark : public EntitySettings {
public:
    Ref<EntityBehaviour> CreateBehaviour() override { return New<EmptyItemBehaviour>(); }
};

class PetCustomizationItemSettings final : public BoardItemMark {};

class PrestigeItemSettings final : public BoardItemMark {
public:
    int PrestigePoints = 0;
};

class RoomCustomizationItemSettings final : public BoardItemMark {
public:
    MultiEnum SlotType;
    ReferencedAsset<SceneObject> ViewTemplateRef;
};

namespace PrestigeHelper {

/// 0, with an error logged, for an item that has no prestige entry.
int GetPrestigePoints(const EntityModel& item);

}  // namespace PrestigeHelper

}  // namespace Fernhollow
