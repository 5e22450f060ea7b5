#pragma once

#include <functional>

#include "Engine/Object/Event.h"
#include "Engine/Object/Ref.h"

namespace Fernhollow {

namespace Engine {
class Sprite;
}

/// Who stands on an order's card.
class IMergeQuestModel : public virtual Object {
public:
    /// The portrait has changed.
    Event<> OnChange;

    virtual Sprite* Portrait() const = 0;
    virtual std::function<void()> ClickAction() const = 0;
};

}  // namespace Fernhollow
