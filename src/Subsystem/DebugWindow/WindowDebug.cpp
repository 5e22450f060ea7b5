/*
 * Runs the debug window: it swaps tabs inside one scroll area, applies and stores the opacity,
 * shows or hides the panel, and makes controls from templates for its tabs. At the start the
 * command and log handlers come first, because tabs reach both through the window. New log entries
 * are passed on to the open tab only if it is a console.
 */
#include "Subsystem/DebugWindow/WindowDebug.h"

#include "Engine/Assets/AssetService.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Services/Preferences.h"
#include "Subsystem/DebugWindow/Console/ConsoleTab.h"

namespace Fernhollow {

namespace {

constexpr const char* AlphaKey = "DebugWindowAlpha";
constexpr float DefaultAlpha = 0.5f;

// An option that is not a number counts as the default, both when it is picked and when the stored
// alpha is looked up.
float AlphaOf(const std::string& option) {
    try {
        return Value::Parse(ValueTypeOf<float>(), option).To<float>();
    } catch (const std::exception&) {
        return DefaultAlpha;
    }
}

}  // namespace

void WindowDebug::ToggleTab() {
    const int index = TabsDropDown->GetValue();
    // The index starts at -1, so the first call always gets past the comparison. Choosing the open
    // tab again does not rebuild it, and an index without a template leaves the present tab in
    // place.
    if (index == _currentTabIndex || !HasIndex(TabTemplates, index)) return;
    _currentTabIndex = index;

    SceneObject& content = ScrollRect->Content();
    // The loop runs over a copy, as destroying the children at once changes the list itself.
    for (const auto& child : Snapshot(content.Children())) child->DestroyNow();
    // Cleared before the new tab is created, so it stays null if that fails. It is also null for a
    // tab that is not a console.
    _consoleTab = nullptr;
    try {
        _consoleTab = _tabFactory->Create(*TabTemplates[index], content).As<ConsoleTab>();
    } catch (const std::exception& failure) {
        const std::string report =
            fmt::format("The tab {} is not available: {}", TabTemplates[index]->Name(), failure.what());
        Console::Error(report);
        // The report takes the tab's place. The index is already set, so the same tab is tried
        // again only after another one has been chosen.
        CreateLabel(content).SetText(report);
    }
    ResetScrollPosition();
}

void WindowDebug::ToggleAlpha() {
    const float alpha = AlphaOf(AlphaDropDown->Options().at(AlphaDropDown->GetValue()));
    CanvasGroup->SetAlpha(alpha);
    Preferences::Current().SetFloat(AlphaKey, alpha);
}

void WindowDebug::ToggleShowHide() {
    // The other objects get the panel's new state instead of flipping their own, which keeps them
    // all in step.
    const bool shown = !ViewGO->ActiveSelf();
    ViewGO->SetActive(shown);
    for (const auto& object : ShowingObjects) object->SetActive(shown);
}

void WindowDebug::CloseAll() {
    AssetService::Current().UnloadScene(SceneName);
}

Label& WindowDebug::CreateLabel(SceneObject& parent) const {
    return Instantiate(*TextTemplate, &parent);
}

TextButton& WindowDebug::CreateButton(SceneObject& parent) const {
    return Instantiate(*ButtonTemplate, &parent);
}

Dropdown& WindowDebug::CreateDropDown(SceneObject& parent) const {
    return Instantiate(*DropDownTemplate, &parent);
}

void WindowDebug::WhenStarted() {
    _commandHandler = New<CommandHandler>();
    _logHandler =
        New<LogHandler>(MaxLogsCount, [this](const DebugLogEntry& entry) { HandleLogMessageReceived(entry); });
    RestoreAlpha();
    for (const auto& tab : TabTemplates) TabsDropDown->AddOption(tab->Name());
    // Called by hand because the listeners are added further down; it opens the tab that the
    // drop-down shows at the start.
    ToggleTab();
    for (const auto& object : ShowingObjects) object->SetActive(false);

    TabsDropDown->OnValueChanged.Add(this, [this](int) { ToggleTab(); });
    AlphaDropDown->OnValueChanged.Add(this, [this](int) { ToggleAlpha(); });
    _showHideButton->OnClick.Add(this, &WindowDebug::ToggleShowHide);
    _closeButton->OnClick.Add(this, &WindowDebug::CloseAll);
}

void WindowDebug::WhenDestroyed() {
    // The handler's callback holds a bare pointer to this window, so it must not outlive it. There
    // is no handler if the window never started.
    if (_logHandler) _logHandler->Dispose();
}

void WindowDebug::RestoreAlpha() {
    const float alpha = Preferences::Current().GetFloat(AlphaKey, DefaultAlpha);
    CanvasGroup->SetAlpha(alpha);
    const auto& options = AlphaDropDown->Options();
    const auto match = std::ranges::find(options, alpha, &AlphaOf);
    // Without notifying, since the alpha is already applied and need not be stored again. If no
    // option equals the stored value, the drop-down keeps its selection although the alpha is in
    // force.
    if (match != options.end()) AlphaDropDown->SetValueWithoutNotify(static_cast<int>(match - options.begin()));
}

void WindowDebug::HandleLogMessageReceived(const DebugLogEntry& entry) {
    // The error colour stays once set; later entries that are not errors do not take it back.
    if (entry.IsError() && FPSBackground) FPSBackground->SetColor(FPSBackgroundColorForError);
    if (_consoleTab) _consoleTab->AddNewLogEntry(entry);
}

void DebugInstaller::InstallBindings(DiContainer& container) {
    // The window is what the tabs take in `Construct`, and the factory below is what the window
    // takes in its own.
    container.BindInstance(*debugWindow).AsSelf();
    container.BindFactory<BaseDebugTab::Factory>();
}

DESCRIBE(WindowDebug) {
    type.Field("MaxLogsCount", &WindowDebug::MaxLogsCount)
        .Field("FPSBackgroundColorForError", &WindowDebug::FPSBackgroundColorForError)
        .Field("TextTemplate", &WindowDebug::TextTemplate)
        .Field("ButtonTemplate", &WindowDebug::ButtonTemplate)
        .Field("DropDownTemplate", &WindowDebug::DropDownTemplate)
        .Field("ViewGO", &WindowDebug::ViewGO)
        .Field("AlphaDropDown", &WindowDebug::AlphaDropDown)
        .Field("TabsDropDown", &WindowDebug::TabsDropDown)
        .Field("FPSBackground", &WindowDebug::FPSBackground)
        .Field("CanvasGroup", &WindowDebug::CanvasGroup)
        .Field("ScrollRect", &WindowDebug::ScrollRect)
        .Field("ShowingObjects", &WindowDebug::ShowingObjects)
        .Field("TabTemplates", &WindowDebug::TabTemplates)
        .Field("_showHideButton", &WindowDebug::_showHideButton)
        .Field("_closeButton", &WindowDebug::_closeButton);
}

DESCRIBE(DebugInstaller) {
    type.Field("debugWindow", &DebugInstaller::debugWindow);
}

}  // namespace Fernhollow
