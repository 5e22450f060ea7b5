#pragma once

#include "Core/Merge/Droppers/MergeItemDropperBaseSettings.h"
#include "Core/Merge/Sources/ItemSourceBehaviour.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

class MergeItemDropperBaseSave final : public SaveObject {
public:
    int amount = 0;
};

/// A chest that empties itself for free: an item a frame while there is room beside it, and one on every tap.
class MergeItemDropperBaseBehaviour final : public ItemSourceBehaviour {
public:
    explicit MergeItemDropperBaseBehaviour(MergeItemDropperBaseSettings& dropperSettings) : settings(dropperSettings) {}

    const Type* SaveType() const override { return &TypeOf<MergeItemDropperBaseSave>(); }
    void Init() override;
    void Dispose() override;
    Ref<SaveObject> Save() override;
    void Load(SaveObject& save) override;

    void ExecuteClick() override;
    /// If nothing is left, does what the settings say becomes of an empty dropper.
    void HandleLastDrop();

    const Ref<MergeItemDropperBaseSettings> settings;
    /// The items left inside.
    int amount = 0;
    /// It stays on the board when it is empty.
    bool lockDestroying = false;

private:
    void StartWatching();
    void StopWatching();
    void DropIfThereIsRoom();
    EntityModelWithCovers Pick() const;
};

}  // namespace Fernhollow
