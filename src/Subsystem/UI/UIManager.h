#pragma once

#include <deque>
#include <vector>

#include "Architecture/Patterns/IModel.h"
#include "Engine/Assets/OperationHandle.h"
#include "Engine/Async/Task.h"
#include "Engine/Object/OrderedMap.h"
#include "Engine/Object/OrderedSet.h"
#include "Subsystem/AssetsManager/IAssetPreloader.h"
#include "Subsystem/UI/UIWindowType.h"

namespace Fernhollow {

class AssetsManager;
class HUDManager;
class IUIMediator;
class SoundCoreManager;
class UIHierarchy;
class UISettings;
class UIWindow;
class WindowDimmer;

struct UIWindowSettings;

/// Opens and closes every window of the game, keeping them as a stack with their HUD states and the dimming.
/// A type that `UISettings` does not list is an error.
class UIManager final : public IAssetPreloader {
public:
    struct Request {
        MultiEnum type;
        Ref<IModel> model;
    };

    UIManager(HUDManager& hudManager, SoundCoreManager& soundCoreManager, IUIMediator& uiMediator,
              AssetsManager& assetsManager);

    void Init(UIHierarchy& hierarchy);

    /// Dropped while showing is locked or the window is still on screen, and queued while a blocker is held. A window
    /// that does not exist yet is made first, and opens a few frames later.
    void Show(const MultiEnum& type, IModel* model = nullptr);
    /// Then opens the oldest queued request. Throws unless the window is on top, or has never been made.
    void Hide(const MultiEnum& type);
    /// Opens nothing itself: the request waits for the next `Hide` or `RemoveBlocker`.
    void AddInQueue(const MultiEnum& type, IModel* model = nullptr) { _windowsQueue.push_back({type, model}); }
    /// Raises only `OnWindowClosed`: no sound, no mediator, and the queue stays as it is.
    void CloseAllWindows(bool clearHUD);

    /// An owner counts once, however often it is added.
    void AddBlocker(const Object& owner) { _blockers.Add(owner); }
    void RemoveBlocker(const Object& owner);
    const OrderedSet<Ref<const Object>>& Blockers() const { return _blockers; }
    void LockWindowShowing() { isLockShowing = true; }
    void FreeWindowShowing() { isLockShowing = false; }

    /// Null until the window has been made, which `init` sets going.
    UIWindow* GetWindow(const MultiEnum& type, bool init = false);
    bool IsSomeWindowShowing() const { return !_windows.empty(); }
    /// The top window, or null.
    UIWindow* activeWindow() const;
    /// The open windows, bottom first.
    const std::vector<Weak<UIWindow>>& Windows() const { return _windows; }
    const std::deque<Request>& WindowsQueue() const { return _windowsQueue; }

    Task<> PreloadWindows();
    std::vector<const IReferencedAsset*> GetAssetToLoad(bool blocking) override;

    Event<> UILoaded;
    Event<UIWindow&> OnWindowOpened;
    Event<UIWindow&> OnWindowClosed;
    /// After a `Hide` that no other window follows.
    Event<> OnAllWindowsClosed;

    bool isLockShowing = false;
    bool IsLoaded = false;

private:
    UIWindowSettings& SettingsOf(const MultiEnum& type) const;
    /// Each type is asked for once, however many wait for it.
    OperationHandle<UIWindow> CreationOf(const MultiEnum& type);
    Task<> InitWindow(MultiEnum type);
    Task<> ShowOnceCreated(Request request);
    void Open(UIWindow& window, IModel* model);
    void PushAndShow(UIWindow& window, IModel* model);
    void TryShowWindowFromQueue();
    void ContinueAfterHide();
    void HandleWindowHidden();

    HUDManager& _hudManager;
    SoundCoreManager& _soundCoreManager;
    IUIMediator& _uiMediator;
    AssetsManager& _assetsManager;
    UISettings& _settings;
    Weak<UIHierarchy> _hierarchy;
    Ref<WindowDimmer> _dimmer;

    std::vector<Weak<UIWindow>> _windows;
    std::deque<Request> _windowsQueue;
    OrderedSet<Ref<const Object>> _blockers;
    OrderedMap<MultiEnum, OperationHandle<UIWindow>> _creations;
    /// The oldest request is for a window that is still on its way out.
    bool _queueAwaitsHide = false;
    Task<> _delayedShow;
};

}  // namespace Fernhollow
