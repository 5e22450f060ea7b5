#pragma once

#include "Engine/Scene/Component.h"

namespace Fernhollow {

class AutoSaveManager;
class BramblePurchaseManager;
class IGameMediator;
class LoaderManager;
class SaveManager;
class ScreensManager;
class SoundCoreManager;
class TutorialsManager;

/// Takes the main scene from composed to playable behind the loading screen. Until then nothing is saved and no
/// tutorial starts; afterwards it saves whenever the player looks away or leaves.
class GameStarter final : public Component {
public:
    void Construct(ScreensManager& screensManager, AutoSaveManager& autoSaveManager, SaveManager& saveManager,
                   SoundCoreManager& soundCoreManager, IGameMediator& gameMediator, TutorialsManager& tutorialsManager,
                   LoaderManager& loaderManager, BramblePurchaseManager& bramblePurchaseManager);

    /// True from the first playable frame on.
    bool IsStarted() const { return _isStarted; }

private:
    /// The locks are taken before anything else in the scene can run.
    void WhenWoken() override;
    void WhenStarted() override;
    void StartLoading();
    void HandleLoadingComplete();
    void HandleAfterLoadingComplete();
    void HandleFocus(bool focused);
    void HandleQuit();

    Weak<ScreensManager> _screensManager;
    Weak<AutoSaveManager> _autoSaveManager;
    Weak<SaveManager> _saveManager;
    Weak<SoundCoreManager> _soundCoreManager;
    Weak<IGameMediator> _gameMediator;
    Weak<TutorialsManager> _tutorialsManager;
    Weak<LoaderManager> _loaderManager;
    Weak<BramblePurchaseManager> _bramblePurchaseManager;
    bool _isStarted = false;
};

}  // namespace Fernhollow
