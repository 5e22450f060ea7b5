#pragma once

#include "Core/Merge/Items/MergeItemBehaviour.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

class MergeItemSplitSettings final : public EntitySettings {
public:
    Ref<EntityBehaviour> CreateBehaviour() override;

    /// Stands before the number of charges in the panel.
    std::string title;
    int charges = 0;
};

class MergeItemSplitSave final : public SaveObject {
public:
    int charges = 0;
};

/// A tool that splits items until its charges are gone. Dropped on another of its kind, it hands its charges over.
class MergeItemSplitBehaviour final : public MergeItemBehaviour, public IMergeItemDropSelfHandler {
public:
    explicit MergeItemSplitBehaviour(MergeItemSplitSettings& splitSettings) : settings(splitSettings) {}

    const Type* SaveType() const override { return &TypeOf<MergeItemSplitSave>(); }
    void Init() override { charges = settings->charges; }
    Ref<SaveObject> Save() override;
    void Load(SaveObject& save) override;

    /// False also after a split that leaves it charges: the tool then still needs a cell, and the target's is free.
    bool ExecuteDropSelf(EntityInstance& bottomEntity) override;

    const Ref<MergeItemSplitSettings> settings;
    int charges = 0;

private:
    bool TrySplit(EntityInstance& target);
};

}  // namespace Fernhollow
