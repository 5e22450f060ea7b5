#pragma once

#include <string>

#include "Architecture/Patterns/BaseModel.h"
#include "Engine/Object/Ref.h"

namespace Fernhollow {

class EntityInstance;
class QuestElement;

/// One thing that the panel may offer for the selected item. It speaks of the item of the latest `Init`.
class MergeItemActionModel : public BaseModel {
public:
    virtual void Init(EntityInstance& item) = 0;

    /// Whether it applies to this item.
    virtual bool Active() const = 0;
    /// True for a button, false for a line of information.
    virtual bool IsAction() const { return true; }
    virtual std::string Title() const { return {}; }
    virtual std::string Description() const { return {}; }
    virtual std::string Text() const = 0;
    /// The price to show beside it, or null.
    virtual QuestElement* Quest() const { return nullptr; }

    virtual void InvokeAction() {}

    int Priority = 0;
};

}  // namespace Fernhollow
