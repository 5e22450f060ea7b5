#pragma once

#include "Game/Dialogs/Messages/BaseMessageView.h"

namespace Fernhollow::Engine {
class Toggle;
}

namespace Fernhollow {

class ViewModelContainer;

/// The row of a gift message. The chat has no template for these, and leaves them out.
class GiftMessageView final : public BaseMessageView {};

/// One gift among several to choose from.
class GiftItemView final : public Component {
public:
    Weak<Engine::Toggle> Toggle;
    Weak<SceneObject> Selection;
    Weak<ViewModelContainer> ModelContainer;
    Event<QuestElement&> OnItemSelected;

    void Init(QuestElement& element);

private:
    void WhenWoken() override;
    void WhenDestroyed() override { OnItemSelected.Clear(); }
    void HandleToggleChanged(bool isOn);

    Ref<QuestElement> _element;
};

}  // namespace Fernhollow
