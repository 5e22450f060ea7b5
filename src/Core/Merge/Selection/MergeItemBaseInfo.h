#pragma once

#include "Core/Merge/Selection/MergeItemInfoModel.h"

namespace Fernhollow {

/// The plain description that every item has.
class MergeItemBaseInfo final : public MergeItemInfoModel {
public:
    bool Active() const override { return true; }
    std::string Level() const override;
};

}  // namespace Fernhollow
