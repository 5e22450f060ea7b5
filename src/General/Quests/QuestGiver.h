#pragma once

#include "Architecture/Patterns/BaseModel.h"
#include "Architecture/Patterns/MultitonAssets.h"
#include "Subsystem/Localize/Term.h"

namespace Fernhollow {

namespace Engine {
class Sprite;
}

/// Somebody who hands out quests. Saves know a giver by the asset's name.
class QuestGiver final : public MultitonAssetsByName<QuestGiver>, public BaseModel {
public:
    Term nameTerm;
    Ref<Sprite> icon;
};

}  // namespace Fernhollow
