#pragma once

#include "Core/Merge/Selection/MergeItemActionModel.h"

namespace Fernhollow {

class MergeItemBaseBehaviour;
class MergeScreenModel;

/// Sells the item; once it is sold, the same button undoes the sale.
class MergeItemSellAction final : public MergeItemActionModel {
public:
    void Construct(MergeScreenModel& mergeScreenModel);

    void Init(EntityInstance& item) override;
    bool Active() const override;
    std::string Text() const override;
    void InvokeAction() override;

private:
    Weak<MergeScreenModel> _mergeScreenModel;
    Weak<MergeItemBaseBehaviour> _behaviour;
};

}  // namespace Fernhollow
