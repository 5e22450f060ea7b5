#pragma once

#include "Game/Quests/Card/IMergeQuestModel.h"

namespace Fernhollow {

class Pet;

/// The card of a pet's quest. Its portrait follows the pet's mood.
class MergeQuestModel final : public IMergeQuestModel {
public:
    MergeQuestModel(Pet* pet, std::function<void()> clickAction);

    Sprite* Portrait() const override;
    std::function<void()> ClickAction() const override { return _clickAction; }

private:
    Ref<Pet> _pet;
    std::function<void()> _clickAction;
};

}  // namespace Fernhollow
