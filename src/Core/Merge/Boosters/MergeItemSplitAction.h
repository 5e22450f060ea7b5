#pragma once

#include "Core/Merge/Selection/MergeItemActionModel.h"

namespace Fernhollow {

class MergeItemSplitBehaviour;

/// Shows the charges that a split tool has left.
class MergeItemSplitAction final : public MergeItemActionModel {
public:
    void Init(EntityInstance& item) override;
    bool Active() const override;
    bool IsAction() const override { return false; }
    std::string Title() const override;
    std::string Text() const override;

private:
    void UpdateModel();
    void StopListening();

    Weak<MergeItemSplitBehaviour> _split;
};

}  // namespace Fernhollow
