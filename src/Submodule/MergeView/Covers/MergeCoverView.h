/*
 * Ties the visibility of a cover view to its pooling: taking it from the pool shows it and giving
 * it back hides it, through the derived class's SetVisible.
 */
#pragma once

#include "Architecture/Pooling/PoolableBehaviour.h"
#include "Submodule/MergeView/Covers/IMergeCoverView.h"

namespace Fernhollow {

class MergeCoverBaseSettings;

/// The base of the pooled cover views.
class MergeCoverView : public PoolableBehaviour<MergeCoverView>, public IMergeCoverView {
public:
    void OnLock() override { SetVisible(true); }
    void OnFree() override { SetVisible(false); }

    void Init(EntityModel& coverModel) override;

    Weak<EntityModel> Model;
    Weak<MergeCoverBaseSettings> Settings;
};

}  // namespace Fernhollow
