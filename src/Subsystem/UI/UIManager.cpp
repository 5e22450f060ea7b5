/*
 * Keeps the open windows as a stack whose last entry is the one on top. `Show` drops a request,
 * queues it, opens the window at once, or has it made first and then asks again. Opening pushes
 * the window with its HUD state before covering the one below and moving the dimming. `Hide` takes
 * these back and then turns to the queue. `Init` has to come before any window is made, since new
 * windows are placed under the hierarchy's `windowsRoot`.
 */
#include "Subsystem/UI/UIManager.h"

#include <stdexcept>
#include <utility>

#include "Architecture/Logger/Log.h"
#include "Engine/Async/Wait.h"
#include "Engine/Object/Guarded.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Audio/SoundCoreManager.h"
#include "Subsystem/UI/HUD/HUDManager.h"
#include "Subsystem/UI/IUIMediator.h"
#include "Subsystem/UI/UIHierarchy.h"
#include "Subsystem/UI/UISettings.h"
#include "Subsystem/UI/WindowDimmer.h"

namespace Fernhollow {

UIManager::UIManager(HUDManager& hudManager, SoundCoreManager& soundCoreManager, IUIMediator& uiMediator,
                     AssetsManager& assetsManager)
    : _hudManager(hudManager),
      _soundCoreManager(soundCoreManager),
      _uiMediator(uiMediator),
      _assetsManager(assetsManager),
      _settings(assetsManager.RequireModuleSettings<UISettings>()),
      _dimmer(New<WindowDimmer>(_settings)) {}

void UIManager::Init(UIHierarchy& hierarchy) {
    _hierarchy = hierarchy;
    _dimmer->Init(hierarchy);
}

void UIManager::Show(const MultiEnum& type, IModel* model) {
    if (isLockShowing) return Log::Warning("Window showing is LOCKED");
    UIWindow* window = GetWindow(type);
    if (window && window->isShowing) return Log::Warning("Window {0} already showing!", type);
    // Asked after the check above, so a request for a window still on screen is dropped even while
    // a blocker is held.
    if (!_blockers.empty()) return AddInQueue(type, model);

    if (window) return Open(*window, model);
    _delayedShow = ShowOnceCreated({type, model});
}

// The request is taken by value, because the caller's references may be gone by the time the
// coroutine resumes.
Task<> UIManager::ShowOnceCreated(Request request) {
    co_await InitWindow(request.type);
    // A window may count on having started before it is given a model.
    co_await NextFrame();
    // Runs through all the checks again: a lock or a blocker may have come while the window was
    // being made.
    Show(request.type, request.model);
}

void UIManager::Open(UIWindow& window, IModel* model) {
    // Read before the push, after which `activeWindow` would give the new window. Null when the
    // stack was empty.
    UIWindow* below = activeWindow();
    PushAndShow(window, model);
    if (below) below->SetCovered(true);
    _dimmer->FadeIn(below, window);
    OnWindowOpened(window);
    _uiMediator.WindowOpened();
    _soundCoreManager.TryPlayOne(SoundSlot::UIWindowOpen);
}

void UIManager::PushAndShow(UIWindow& window, IModel* model) {
    _windows.emplace_back(window);
    _hudManager.PushState(window.hudState);
    try {
        window.SetModel(model);
        window.Show();
    } catch (...) {
        // Left on the stack, it would keep every window below it from closing.
        RemoveFirst(_windows, &window);
        _hudManager.PopState();
        // `SetModel` runs before `Show`, so a window that failed there has normally not begun
        // showing and needs no hide.
        if (window.isShowing) Guarded([&] { window.Hide(true); });
        throw;
    }
}

void UIManager::Hide(const MultiEnum& type) {
    UIWindow* window = GetWindow(type);
    if (!window) return;
    if (window != activeWindow()) throw std::invalid_argument("Wrong window for hiding!");

    // Popped first, so that `activeWindow` gives the uncovered window here and the listeners find
    // this one gone.
    _windows.pop_back();
    if (UIWindow* uncovered = activeWindow()) uncovered->SetCovered(false);
    _hudManager.PopState();
    window->Hide(false);
    OnWindowClosed(*window);
    _uiMediator.WindowClosed();
    // The listeners may have opened windows, even this one.
    if (window != activeWindow()) _dimmer->FadeOut(activeWindow(), *window);
    _soundCoreManager.TryPlayOne(SoundSlot::UIWindowClose);
    ContinueAfterHide();
}

// The event needs an empty stack, no request waiting for a hide and no window still being made.
// Requests held back by a blocker do not stop it.
void UIManager::ContinueAfterHide() {
    TryShowWindowFromQueue();
    if (_windows.empty() && !_queueAwaitsHide && _delayedShow.IsDone()) OnAllWindowsClosed();
}

void UIManager::TryShowWindowFromQueue() {
    _queueAwaitsHide = false;
    if (_windowsQueue.empty() || !_blockers.empty()) return;

    // A copy, because `pop_front` destroys the queue's own.
    const Request request = _windowsQueue.front();
    const UIWindowSettings* settings = _settings.windows.Find(request.type);
    // If the window just closed is also the oldest request, it still counts as showing while its
    // hide animation runs, and `Show` would drop it. The request therefore stays in the queue
    // until `OnHide`.
    _queueAwaitsHide = settings && settings->instance && settings->instance->isHiding;
    if (_queueAwaitsHide) return;
    _windowsQueue.pop_front();
    Show(request.type, request.model);
}

// Any window's hide arrives here, not only the awaited one. `TryShowWindowFromQueue` works the
// flag out afresh each time.
void UIManager::HandleWindowHidden() {
    if (_queueAwaitsHide) ContinueAfterHide();
}

void UIManager::CloseAllWindows(bool clearHUD) {
    // Listeners call this again and open windows of their own, so they must find the stack empty.
    const auto closing = std::exchange(_windows, {});
    _dimmer->ClearFadeState();
    // One pop for each window, matching the single push in `PushAndShow`: three open windows take
    // three pops.
    for (int i = 0; clearHUD && i < CountOf(closing); ++i) _hudManager.PopState();
    for (const auto& window : closing) {
        // The window will be used again, so its put-away parts have to come back now.
        window->SetCovered(false);
        window->Hide(true);
        OnWindowClosed(*window);
    }
}

void UIManager::RemoveBlocker(const Object& owner) {
    _blockers.Remove(owner);
    // While a window is open the queue is left alone, as its `Hide` will see to it. Other blockers
    // still count.
    if (_windows.empty()) TryShowWindowFromQueue();
}

UIWindow* UIManager::GetWindow(const MultiEnum& type, bool init) {
    const UIWindowSettings& settings = SettingsOf(type);
    if (init && !settings.instance) InitWindow(type);
    return settings.instance;
}

UIWindow* UIManager::activeWindow() const {
    return _windows.empty() ? nullptr : _windows.back().Get();
}

UIWindowSettings& UIManager::SettingsOf(const MultiEnum& type) const {
    if (UIWindowSettings* settings = _settings.windows.Find(type)) return *settings;
    throw std::out_of_range("UISettings lists no window '" + type.ToString() + "'");
}

OperationHandle<UIWindow> UIManager::CreationOf(const MultiEnum& type) {
    if (const auto* creation = _creations.Find(type)) return *creation;
    return _creations.Add(type, _assetsManager.InstantiateAsync(SettingsOf(type).templateRef, _hierarchy->windowsRoot));
}

Task<> UIManager::InitWindow(MultiEnum type) {
    const Ref<UIWindow> window = co_await CreationOf(type);
    if (!window) throw std::runtime_error("The window '" + type.ToString() + "' could not be made");
    UIWindowSettings& settings = SettingsOf(type);
    // Several callers can wait for one creation, as when `Show` is called twice before the window
    // exists. The first to resume sets it up and the rest leave here, so `OnHide` is not
    // subscribed twice.
    if (settings.instance == window) co_return;

    settings.instance = window;
    window->OnHide.Add(this, &UIManager::HandleWindowHidden);
    window->Adopt(type);
}

Task<> UIManager::PreloadWindows() {
    for (const auto& [type, settings] : _settings.windows) {
        if (!settings.preload) continue;
        // A frame for each would only keep the player waiting.
        CreationOf(type).WaitForCompletion();
        co_await InitWindow(type);
    }
    // The windows and the HUD start meanwhile.
    co_await NextFrame();
    // Set before the event, so that its listeners already read true.
    IsLoaded = true;
    UILoaded();
}

std::vector<const IReferencedAsset*> UIManager::GetAssetToLoad(bool blocking) {
    std::vector<const IReferencedAsset*> assets;
    for (const auto& [type, settings] : _settings.windows) {
        // Preloaded windows go in the blocking list and the others in the second one. Bubbles are
        // added to the blocking list only.
        if (settings.preload == blocking) assets.push_back(&settings.templateRef);
    }
    if (!blocking) return assets;
    for (const auto& [type, bubble] : _settings.bubbles) assets.push_back(&bubble);
    return assets;
}

DESCRIBE(UIManager) {}

}  // namespace Fernhollow
