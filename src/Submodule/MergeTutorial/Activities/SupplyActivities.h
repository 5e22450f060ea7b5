#pragma once

#include "Architecture/IDUtils/IDBinding.h"
#include "General/Tutorials/Activities/TutorialActivityBehaviour.h"
#include "Submodule/MergeTutorial/ItemSelect.h"

namespace Fernhollow {

class RewardsQueueManager;

/// Gives a generator extra charges, which it keeps, and completes at once.
class AddItemsToSpawnerActivity final : public TutorialActivityBehaviour {
public:
    AddItemsToSpawnerActivity(BoardsManager& boards, MergeCoreManager& mergeCore)
        : _boards(boards), _mergeCore(mergeCore) {}

    bool RequireCompletion() const override { return true; }

private:
    void Start() override;

    BoardsManager& _boards;
    MergeCoreManager& _mergeCore;
};

class AddItemsToSpawnerActivitySettings final : public ActivitySettingsFor<AddItemsToSpawnerActivity> {
public:
    ItemSelect itemSelect;
    int itemsCount = 0;
};

/// Moves an item that waits in the inbox to its head.
class SetFirstInInboxActivity final : public TutorialActivityBehaviour {
public:
    explicit SetFirstInInboxActivity(RewardsQueueManager& inbox) : _inbox(inbox) {}

private:
    void Start() override;

    RewardsQueueManager& _inbox;
};

class SetFirstInInboxActivitySettings final : public ActivitySettingsFor<SetFirstInInboxActivity> {
public:
    IDBinding ItemID;
};

}  // namespace Fernhollow
