#pragma once

#include "Core/Bank/Catalogue/BankGroup.h"

namespace Fernhollow {

/// A page of the bank: what one of its windows is opened with.
class BankModel final : public Asset, public BaseModel {
public:
    /// The list window shows the groups that have no flags but these.
    BankCategory category = BankCategory::None;
    /// What the group window shows.
    Ref<BankGroup> openGroup;
    /// Filled by the list window.
    std::vector<Ref<BankGroup>> groups;
};

}  // namespace Fernhollow
