#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Fernhollow::Engine {
class Button;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class PetQuestModel;
class PetQuestView;
class PetsQuestsSource;
class QuestAvatarSetter;
class QuestsManager;

/// Puts a pet's wish that can be granted now at the head of the row of orders, so that a pet can be cared for without
/// leaving the board. The pet's status then shows over the row for a moment.
class WishOrder final : public Component {
public:
    void Construct(PetsQuestsSource& wishes, QuestsManager& questsManager);

private:
    friend Description<WishOrder>;

    void WhenWoken() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// Shows the first wish that can be granted, of any pet, or hides the place.
    void Refresh();
    void Unfollow();
    void Grant();

    Weak<PetQuestView> _view;
    Weak<Button> _grantButton;
    /// Whose wish it is.
    Weak<QuestAvatarSetter> _portrait;

    Weak<PetsQuestsSource> _wishes;
    Weak<QuestsManager> _questsManager;
    std::vector<Weak<PetQuestModel>> _followed;
    Weak<PetQuestModel> _shown;
};

}  // namespace Fernhollow
