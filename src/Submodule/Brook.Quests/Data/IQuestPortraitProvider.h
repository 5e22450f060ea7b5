#pragma once

#include <vector>

#include "Architecture/Patterns/MultiEnum.h"
#include "Engine/Object/Ref.h"

namespace Fernhollow {

namespace Engine {
class Sprite;
}
class Quest;

struct PortraitData {
    /// One of `QuestPersons`.
    MultiEnum ID;
    Ref<Sprite> Portrait;
};

/// Knows the face of everybody who places orders.
class IQuestPortraitProvider : public virtual Object {
public:
    /// Null when the quest is no order, or its giver has no portrait.
    virtual Sprite* Get(const Quest& quest) const = 0;
    virtual const std::vector<PortraitData>& Portraits() const = 0;

    /// Anybody who has a portrait; the empty giver when nobody has.
    MultiEnum RandomPerson() const;
};

}  // namespace Fernhollow
