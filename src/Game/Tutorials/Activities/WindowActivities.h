#pragma once

#include "Architecture/Patterns/MultiEnum.h"
#include "General/Tutorials/Activities/TutorialActivityBehaviour.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

class EntityModel;

/// The base of the activities that work on windows.
class WindowActivity : public TutorialActivityBehaviour {
public:
    explicit WindowActivity(UIManager& uiManager) : _uiManager(uiManager) {}

protected:
    UIManager& _uiManager;
};

/// Asks for a window, and completes at once, whether or not it opens.
class ShowWindowActivity final : public WindowActivity {
public:
    using WindowActivity::WindowActivity;
    bool RequireCompletion() const override { return true; }

private:
    void Start() override;
};

class ShowWindowActivitySettings final : public ActivitySettingsFor<ShowWindowActivity> {
public:
    MultiEnum WindowType;
    Ref<EntityModel> Model;
};

/// Waits until a window of one type closes.
class WaitWhileWindowClosedActivity final : public WindowActivity {
public:
    using WindowActivity::WindowActivity;
    bool RequireCompletion() const override { return true; }

private:
    void Start() override;
    void End() override { _uiManager.OnWindowClosed.RemoveAll(this); }
};

class WaitWhileWindowClosedActivitySettings final : public ActivitySettingsFor<WaitWhileWindowClosedActivity> {
public:
    MultiEnum WindowType;
};

/// Closes every window, and takes its HUD state with it, when the step ends.
class CloseAllWindowOnEndActivity final : public WindowActivity {
public:
    using WindowActivity::WindowActivity;

private:
    void End() override { _uiManager.CloseAllWindows(true); }
};

class CloseAllWindowOnEndActivitySettings final : public ActivitySettingsFor<CloseAllWindowOnEndActivity> {};

/// Drops every request for a window while the step runs.
class DisableShowWindowActivity final : public WindowActivity {
public:
    using WindowActivity::WindowActivity;

private:
    void Start() override { _uiManager.LockWindowShowing(); }
    void End() override { _uiManager.FreeWindowShowing(); }
};

class DisableShowWindowActivitySettings final : public ActivitySettingsFor<DisableShowWindowActivity> {};

}  // namespace Fernhollow
