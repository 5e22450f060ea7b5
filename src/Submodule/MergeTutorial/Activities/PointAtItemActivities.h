#pragma once

#include "Submodule/MergeTutorial/Activities/BoardActivity.h"

namespace Fernhollow {

/// Points at a chosen item until the overlay's click.
class TargetMergeItemActivity final : public BoardActivity {
public:
    using BoardActivity::BoardActivity;

private:
    void Start() override;
};

class TargetMergeItemActivitySettings final
    : public ActivitySettingsFor<TargetMergeItemActivity, TutorialViewActivitySettings> {
public:
    ItemSelect Item;
};

/// Points at the first thing that can be collected, until the overlay's click.
class TargetCollectableItemActivity final : public BoardActivity {
public:
    using BoardActivity::BoardActivity;

private:
    void Start() override;
};

class TargetCollectableActivitySettings final
    : public ActivitySettingsFor<TargetCollectableItemActivity, TutorialViewActivitySettings> {};

/// Points at the first locked generator until one like it is selected.
class TargetBlockerItemActivity final : public BoardActivity {
public:
    using BoardActivity::BoardActivity;
    void Construct(MergeScreenModel& screenModel);

private:
    void Start() override;

    Weak<MergeScreenModel> _screenModel;
};

class TargetBlockerItemActivitySettings final
    : public ActivitySettingsFor<TargetBlockerItemActivity, TutorialViewActivitySettings> {};

/// Points at a chosen item until it has been tapped often enough or, with no taps asked for, selected.
class ClickOnMergeItemActivity final : public BoardActivity {
public:
    using BoardActivity::BoardActivity;
    void Construct(MergeScreenModel& screenModel);

private:
    void Start() override;

    Weak<MergeScreenModel> _screenModel;
};

class ClickOnMergeItemActivitySettings final
    : public ActivitySettingsFor<ClickOnMergeItemActivity, TutorialViewActivitySettings> {
public:
    ItemSelect itemSelect;
    int tapCount = 1;
};

}  // namespace Fernhollow
