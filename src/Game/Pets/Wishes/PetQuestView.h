#pragma once

#include <vector>

#include "Engine/System/Maths/Color.h"
#include "Game/Pets/Wishes/PetQuestRequireElement.h"

namespace Fernhollow::Engine {
class Button;
class Image;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class PetQuestModel;
class QuestsManager;

/// One place in a pet's row of wishes. It is hidden while it has none.
class PetQuestView final : public Component {
public:
    void Construct(PetQuestRequireElement::Pool& pool, QuestsManager& questsManager);

    void SetData(PetQuestModel* model);
    void Cleanup();
    PetQuestModel* Model() const { return _petQuestModel; }
    bool HasQuest() const { return _petQuestModel != nullptr; }
    /// Only for a place that has a wish.
    const std::string& GetQuestId() const;

private:
    friend Description<PetQuestView>;

    void WhenWoken() override;

    void RefreshLook();
    void CompleteByCheat();

    Weak<SceneObject> _elementsContainer;
    Weak<Button> _completeButton;
    Weak<Button> _cheatButton;
    Weak<Image> _petQuestViewImage;
    Color _canBeCompleteColor;
    Color _cannotBeCompleteColor;
    Weak<SceneObject> _completeCheckMark;

    Weak<PetQuestRequireElement::Pool> _poolRequireElements;
    Weak<QuestsManager> _questsManager;
    Ref<PetQuestModel> _petQuestModel;
    std::vector<Weak<PetQuestRequireElement>> _requireElements;
};

}  // namespace Fernhollow
