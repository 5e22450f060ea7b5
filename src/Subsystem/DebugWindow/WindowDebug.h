#pragma once

#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Scene/SceneContext.h"
#include "Engine/Widgets/Controls/Dropdown.h"
#include "Engine/Widgets/Scrolling/ScrollView.h"
#include "Subsystem/DebugWindow/BaseDebugTab.h"
#include "Subsystem/DebugWindow/Commands/CommandHandler.h"
#include "Subsystem/DebugWindow/Console/LogHandler.h"
#include "Subsystem/DebugWindow/Widgets/TextButton.h"

namespace Fernhollow {

class ConsoleTab;

/// The developer's window over the game: one tab at a time, and the log since it started. Debug builds only.
class WindowDebug final : public Component {
public:
    static constexpr const char* SceneName = "Debug";

    void Construct(BaseDebugTab::Factory& tabFactory) { _tabFactory = tabFactory; }

    /// These two follow what their drop-downs show.
    void ToggleTab();
    void ToggleAlpha();
    void ToggleShowHide();
    /// The window is gone until the game is started again.
    void CloseAll();
    void ResetScrollPosition() { ScrollRect->SetNormalizedPosition({0, 1}); }

    Label& CreateLabel(SceneObject& parent) const;
    TextButton& CreateButton(SceneObject& parent) const;
    Dropdown& CreateDropDown(SceneObject& parent) const;

    const std::deque<DebugLogEntry>& LogEntries() const { return _logHandler->LogEntries; }
    void ClearLogs() { _logHandler->ClearLogs(); }
    void ExecuteCommand(const std::string& command) const { _commandHandler->ExecuteCommand(command); }

    int MaxLogsCount = 512;

private:
    friend Description<WindowDebug>;

    void WhenStarted() override;
    void WhenDestroyed() override;
    void RestoreAlpha();
    void HandleLogMessageReceived(const DebugLogEntry& entry);

    Color FPSBackgroundColorForError;
    Ref<Label> TextTemplate;
    Ref<TextButton> ButtonTemplate;
    Ref<Dropdown> DropDownTemplate;
    Weak<SceneObject> ViewGO;
    Weak<Dropdown> AlphaDropDown;
    Weak<Dropdown> TabsDropDown;
    Weak<Image> FPSBackground;
    Weak<Engine::CanvasGroup> CanvasGroup;
    Weak<ScrollView> ScrollRect;
    /// Shown and hidden with the panel.
    std::vector<Weak<SceneObject>> ShowingObjects;
    std::vector<Ref<BaseDebugTab>> TabTemplates;
    Weak<Button> _showHideButton;
    Weak<Button> _closeButton;

    Weak<BaseDebugTab::Factory> _tabFactory;
    int _currentTabIndex = -1;
    Weak<ConsoleTab> _consoleTab;
    Ref<LogHandler> _logHandler;
    Ref<CommandHandler> _commandHandler;
};

/// Gives the tabs their window. The game's services come from the parent container.
class DebugInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override;

    Weak<WindowDebug> debugWindow;
};

}  // namespace Fernhollow
