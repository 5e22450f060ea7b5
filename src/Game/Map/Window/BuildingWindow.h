#pragma once

#include "Engine/Object/Event.h"
#include "Engine/Scene/Component.h"

namespace Fernhollow::Engine {
class Button;
class Label;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class Building;
class BuildingQuestRequireController;
class BuildingQuestRewardController;
class DialogsManager;
class ShowHideHelper;
class TweenAnimator;

/// The card beside the focused building, with the price of its next step. It is part of the map, not of the stack of
/// windows.
class BuildingWindow final : public Component {
public:
    void Construct(DialogsManager& dialogsManager);

    Event<> OnCloseClick;
    Event<> OnActionClick;
    Event<> OnDialogsClick;

    /// Shows the building as it is now, and does not follow later changes. Null is ignored.
    void Show(Building* building);
    void Hide();

private:
    friend Description<BuildingWindow>;

    void WhenWoken() override;
    void HandleActionClick();
    void ShowButtons();
    void ShowContent();

    Weak<SceneObject> _go;
    Weak<TweenAnimator> _showAnimator;
    Weak<Button> _close;
    Weak<Label> _title;
    Weak<SceneObject> _buyContent;
    Weak<SceneObject> _maxLevelContent;
    Weak<SceneObject> _noRewardContent;
    Weak<BuildingQuestRewardController> _rewardController;
    Weak<BuildingQuestRequireController> _requirementController;
    Weak<Button> _dialogButton;
    Weak<Button> _actionButton;
    Weak<Label> _actionText;
    Weak<SceneObject> _disabledButton;

    Weak<DialogsManager> _dialogsManager;
    Weak<Building> _building;
    Ref<ShowHideHelper> _showHideHelper;
};

}  // namespace Fernhollow
