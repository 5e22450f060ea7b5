#pragma once

#include "Submodule/MergeTutorial/Activities/BoardActivity.h"

namespace Fernhollow {

class InventoryManager;

/// Has the player drag an item into the bag. It points at the highest free item, but any will do.
class PutItemInBagActivity final : public BoardActivity {
public:
    PutItemInBagActivity(ITutorialViewController* overlay, BoardsManager& boards, MergeCoreManager& mergeCore,
                         TutorialUITargetsManager& targets, InventoryManager& inventory)
        : BoardActivity(overlay, boards, mergeCore), _targets(targets), _inventory(inventory) {}

private:
    void Start() override;
    void Release() override;
    Item* FindHighestFreeItem() const;

    TutorialUITargetsManager& _targets;
    InventoryManager& _inventory;
    Ref<Item> _item;
};

class PutItemInBagActivitySettings final
    : public ActivitySettingsFor<PutItemInBagActivity, TutorialViewActivitySettings> {
public:
    Ref<UISingleTargetSettings> BagButton;
};

}  // namespace Fernhollow
