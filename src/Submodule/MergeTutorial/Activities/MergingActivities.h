#pragma once

#include "Submodule/MergeTutorial/Activities/BoardActivity.h"

namespace Fernhollow {

class MergeDragController;

/// The base of the activities that have the player merge, while no other item takes input.
class MergingActivity : public BoardActivity {
public:
    MergingActivity(ITutorialViewController* overlay, BoardsManager& boards, MergeCoreManager& mergeCore,
                    MergeDragController& drag, TutorialUITargetsManager& targets)
        : BoardActivity(overlay, boards, mergeCore), _drag(drag), _targets(targets) {}

protected:
    void LockBoard();
    void Release() override;
    /// The element of the interface that the settings put the hole on. Null without it, or without the overlay.
    SceneObject* FindHole() const;

private:
    MergeDragController& _drag;
    TutorialUITargetsManager& _targets;
    bool _locksBoard = false;
};

/// Has the player merge two items, with the hole over both. It is done when the first item is gone; the second may
/// go first when another item will take the first.
class MergeTwoItemActivity final : public MergingActivity {
public:
    using MergingActivity::MergingActivity;

private:
    void Start() override;
    void HandleItemLost() override;
    /// Whether another item on the board is of its model.
    bool HasPartner(const Item& item) const;

    Weak<Item> _first;
};

class MergeTwoItemActivitySettings final
    : public ActivitySettingsFor<MergeTwoItemActivity, TutorialViewActivitySettings> {
public:
    ItemSelect firstItem;
    ItemSelect secondItem;
};

/// Has the player merge two items, with the hole on an element of the interface.
class BrookMergeItemsActivity final : public MergingActivity {
public:
    using MergingActivity::MergingActivity;

private:
    void Start() override;
};

class BrookMergeItemsActivitySettings final
    : public ActivitySettingsFor<BrookMergeItemsActivity, TutorialViewActivityTargetSettings> {
public:
    ItemSelect item1;
    ItemSelect item2;
};

/// Has the player merge away every item of one model, pair by pair: an odd count until one is left, an even one until
/// none is.
class MergeItemsActivity final : public MergingActivity {
public:
    using MergingActivity::MergingActivity;

private:
    void Start() override;
    void HandleItemLost() override;

    bool _startedEven = false;
};

class MergeItemsActivitySettings final
    : public ActivitySettingsFor<MergeItemsActivity, TutorialViewActivityTargetSettings> {
public:
    ItemSelect item;
    bool ReverseItemOrder = false;
};

}  // namespace Fernhollow
