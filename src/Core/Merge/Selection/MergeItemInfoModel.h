#pragma once

#include <string>

#include "Architecture/Patterns/BaseModel.h"
#include "Engine/Object/Ref.h"

namespace Fernhollow {

namespace Engine {
class Sprite;
}
class EntityInstance;
class EntityModel;

/// One way to describe the selected item. It speaks of the item of the latest `Init`; its texts are terms.
class MergeItemInfoModel : public BaseModel {
public:
    virtual void Init(EntityInstance& item);

    /// Whether it has something to say about this item.
    virtual bool Active() const = 0;
    virtual std::string Title() const;
    virtual std::string Level() const { return {}; }
    virtual std::string Description() const;
    virtual Sprite* Icon() const;

    int Priority = 0;

protected:
    Weak<EntityModel> _model;
};

}  // namespace Fernhollow
