/*
 * Runs the main scene's startup as a chain of callbacks. WhenWoken takes the locks and subscribes
 * to the application's events, WhenStarted brings up the process-wide services and starts the
 * loaders, and the loaders' completion frees the locks and starts the game. One update later the
 * loading screen goes away and the game counts as started. The component itself is the key to both
 * locks, so the object that took them has to free them.
 */
#include "Game/Boot/GameStarter.h"

#include "Architecture/Events/EngineEventProvider.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/Template.h"
#include "Engine/Object/Console.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Services/ISocial.h"
#include "Engine/Services/Services.h"
#include "Engine/System/Application.h"
#include "Engine/System/Time/Time.h"
#include "Game/Shop/BramblePurchaseManager.h"
#include "General/Tutorials/TutorialsManager.h"
#include "Subsystem/Analytics/AnalyticManager.h"
#include "Subsystem/Audio/SoundCoreManager.h"
#include "Subsystem/DebugWindow/WindowDebug.h"
#include "Subsystem/Game/IGameMediator.h"
#include "Subsystem/Loader/LoaderManager.h"
#include "Subsystem/Localize/Localizer.h"
#include "Subsystem/Save/AutoSaveManager.h"
#include "Subsystem/Save/SaveManager.h"
#include "Subsystem/Screens/ScreenWidget.h"
#include "Subsystem/Screens/ScreensManager.h"

namespace Fernhollow {

namespace {

// Loaded additively, so the main scene stays in place beside the debug one.
void LoadDebugScene() {
    const SceneAsset& scene = AssetLibrary::Current().Load<SceneAsset>(WindowDebug::SceneName);
    Scenes::Current().Load(scene.Root(), LoadSceneMode::Additive);
}

}  // namespace

// Has to run before WhenWoken, which already uses the save and tutorial managers.
void GameStarter::Construct(ScreensManager& screensManager, AutoSaveManager& autoSaveManager, SaveManager& saveManager,
                            SoundCoreManager& soundCoreManager, IGameMediator& gameMediator,
                            TutorialsManager& tutorialsManager, LoaderManager& loaderManager,
                            BramblePurchaseManager& bramblePurchaseManager) {
    _screensManager = screensManager;
    _autoSaveManager = autoSaveManager;
    _saveManager = saveManager;
    _soundCoreManager = soundCoreManager;
    _gameMediator = gameMediator;
    _tutorialsManager = tutorialsManager;
    _loaderManager = loaderManager;
    _bramblePurchaseManager = bramblePurchaseManager;
}

void GameStarter::WhenWoken() {
    _saveManager->LockBy(this);
    _tutorialsManager->LockBy(this);
    Application::Current().OnFocus.Add(this, &GameStarter::HandleFocus);
    Application::Current().OnQuit.Add(this, &GameStarter::HandleQuit);
}

void GameStarter::WhenStarted() {
    // Covers what is thrown before StartLoading returns. The order matters: analytics are
    // initialized before their first event, and the localizer before the loading screen is shown.
    try {
        if (Application::Current().IsDebugBuild) LoadDebugScene();
        Services::Get<ISocial>().Initialize();
        AnalyticManager::Init();
        AnalyticManager::Event("techEngineStart");
        Localizer::Init();
        StartLoading();
    } catch (...) {
        LoaderManager::GiveUp(std::current_exception());
    }
}

// The screen is shown before the loaders start, so their first progress report has a visible
// target. The completion callback captures this component, and SetOwner ties the run to it.
void GameStarter::StartLoading() {
    _soundCoreManager->SetMusic(SoundSlot::MusicGameMerge);
    _screensManager->LoadingScreen->Show();
    Application::Current().IsLoading = true;
    _loaderManager
        ->Start([this] { HandleLoadingComplete(); },
                [screen = _screensManager->LoadingScreen](float progress) { screen->SetProgress(progress); })
        .SetOwner(*this);
}

void GameStarter::HandleLoadingComplete() {
    // Hiding the screen waits for the next update, so the work below still happens behind it.
    EngineEventProvider::OnNextUpdate().Add(this, &GameStarter::HandleAfterLoadingComplete);
    // Comes before the save lock is freed, so that no new save can get in ahead of the backup.
    _saveManager->BackUpIfLoadingComplained();
    _saveManager->FreeBy(this);
    _tutorialsManager->FreeBy(this);
    _bramblePurchaseManager->Initialize();
    _gameMediator->GameStarted();
    AnalyticManager::Event("techScreenLoad");
}

void GameStarter::HandleAfterLoadingComplete() {
    _screensManager->LoadingScreen->Hide();
    Application::Current().IsLoading = false;
    _isStarted = true;
}

// Saves only when focus is lost; regaining it does nothing.
void GameStarter::HandleFocus(bool focused) {
    if (!focused) _autoSaveManager->ForceAutosave();
}

void GameStarter::HandleQuit() {
    Console::Message(fmt::format("Application ending after {} seconds", Time::Now()));
    _autoSaveManager->ForceAutosave();
}

DESCRIBE(GameStarter) {}

}  // namespace Fernhollow
