#pragma once

#include "Architecture/Patterns/IModel.h"
#include "Architecture/Patterns/MultiEnum.h"
#include "Engine/Widgets/Controls/Button.h"

namespace Fernhollow {

class IGameStateController;
class UIManager;

/// Lets a template wire a button to a place in the game. The button is the one on the same object unless one is named.
class NavigationButton : public Component {
public:
    Weak<Button> button;

protected:
    virtual void HandleClick() = 0;

private:
    void WhenWoken() override;
};

class OpenWindowBtn final : public NavigationButton {
public:
    void Construct(UIManager& uiManager);

    MultiEnum windowType;
    /// The window's model; may be none.
    Ref<IModel> parameters;

private:
    void HandleClick() override;

    Weak<UIManager> _uiManager;
};

/// The window must be the top one.
class CloseWindowBtn final : public NavigationButton {
public:
    void Construct(UIManager& uiManager);

    MultiEnum windowType;

private:
    void HandleClick() override;

    Weak<UIManager> _uiManager;
};

/// Opens the shop screen at a bank group.
class OpenBankBtn final : public NavigationButton {
public:
    void Construct(IGameStateController& gameStateController);

private:
    friend Description<OpenBankBtn>;

    void HandleClick() override;

    MultiEnum _bankGroupType;
    Weak<IGameStateController> _gameStateController;
};

}  // namespace Fernhollow
