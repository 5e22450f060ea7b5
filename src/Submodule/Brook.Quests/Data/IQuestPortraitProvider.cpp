/*
 * Draws a random giver from the portraits that the implementing class supplies, and describes the
 * pair of giver and portrait for reflection.
 */
#include "Submodule/Brook.Quests/Data/IQuestPortraitProvider.h"

#include "Architecture/RandomUtilities/RandomUtils.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Sprite.h"

namespace Fernhollow {

MultiEnum IQuestPortraitProvider::RandomPerson() const {
    return Portraits().empty() ? MultiEnum::EMPTY : RandomUtils::ChoiceRandom(Portraits()).ID;
}

DESCRIBE(PortraitData) {
    type.Field("ID", &PortraitData::ID).Field("Portrait", &PortraitData::Portrait);
}

}  // namespace Fernhollow
