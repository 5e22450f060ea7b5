#pragma once

#include "Core/Merge/Items/MergeItemBehaviour.h"
#include "Engine/Object/OrderedMap.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

class MergeItemConverterSettings final : public EntitySettings {
public:
    Ref<EntityBehaviour> CreateBehaviour() override;

    OrderedMap<Ref<EntityModel>, Ref<EntityModel>> conversions;
};

class MergeItemConverterSave final : public SaveObject {};

/// Dropped on an item that its table knows, it turns that into another and is used up.
class MergeItemConverterBehaviour final : public MergeItemBehaviour, public IMergeItemDropSelfHandler {
public:
    explicit MergeItemConverterBehaviour(MergeItemConverterSettings& converter) : settings(converter) {}

    const Type* SaveType() const override { return &TypeOf<MergeItemConverterSave>(); }
    Ref<SaveObject> Save() override { return New<MergeItemConverterSave>(); }

    bool ExecuteDropSelf(EntityInstance& bottomEntity) override;

    const Ref<MergeItemConverterSettings> settings;
};

}  // namespace Fernhollow
