#pragma once

#include "Subsystem/MVVM/ViewModel.h"

namespace Fernhollow::Engine {
class Image;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class PetsQuestsSource;
class Quest;

/// Shows the pet that the bound quest belongs to.
class QuestAvatarSetter final : public ViewModel {
public:
    void Construct(PetsQuestsSource& petsQuestsSource);

    void SetModel(IModel* model) override;
    void SetPetAvatarByQuest(Quest& quest);

    Weak<Image> Avatar;

private:
    Weak<PetsQuestsSource> _petsQuestsSource;
};

}  // namespace Fernhollow
