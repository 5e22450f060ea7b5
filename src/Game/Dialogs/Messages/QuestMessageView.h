#pragma once

#include "Game/Dialogs/Messages/BaseMessageView.h"

namespace Fernhollow::Engine {
class Button;
}

namespace Fernhollow {

class BuildingQuestRequireController;
class ExchangeManager;

/// The building's next step at the end of its chat, with a button to pay it.
class QuestMessageView final : public BaseMessageView {
public:
    void Construct(ExchangeManager& exchangeManager);

    Event<> OnUpgradeClick;

    void Init(MessageData& data) override;
    void OnFree() override;

private:
    friend Description<QuestMessageView>;

    void WhenWoken() override;

    Weak<SceneObject> _disabledBtn;
    Weak<Button> _enabledBtn;
    /// It clears itself when it is destroyed.
    Weak<BuildingQuestRequireController> _requireController;
    Weak<ExchangeManager> _exchangeManager;
};

}  // namespace Fernhollow
