/*
 * Takes the process from launch to the main scene. Boot sets up logging, then waits for crash
 * reporting and the game services, whose ordinary failures are logged and do not stop it.
 * LoadMainScene then prepares the AssetsManager and its settings, and LoadScene passes that same
 * manager into the new scene's container. A fault in these last steps ends in
 * LoaderManager::GiveUp.
 */
#include "Game/Boot/Preloader.h"

#include "Architecture/Logger/Log.h"
#include "Engine/Injection/Factory.h"
#include "Engine/Object/Console.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Services/ICrashReporter.h"
#include "Engine/Services/IGameServices.h"
#include "Engine/Services/Services.h"
#include "Engine/System/Application.h"
#include "Engine/System/Device.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Loader/LoaderManager.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

namespace {

/// Has no owner, because the boot scene is gone by the time that the outcome is known.
Task<> GiveUpOnFault(Task<> step) {
    try {
        co_await step;
    } catch (...) {
        LoaderManager::GiveUp(std::current_exception());
    }
}

// A free function that takes its arguments by value: the name and the manager have to outlast the
// Preloader, which disappears with the boot scene.
Task<> LoadScene(std::string name, Ref<AssetsManager> assetsManager) {
    const auto handOver = [assetsManager](DiContainer& container) {
        container.BindInstance(*assetsManager).AsSelf().AsInterfaces();
        container.QueueForInject(assetsManager->InstanceProvider());
    };
    const OperationHandle<SceneObject> load(AssetService::Current().LoadScene(name, LoadSceneMode::Single, handOver));
    // Turns a failed load into an exception, which is what GiveUpOnFault reacts to.
    if (!co_await load) throw std::runtime_error("The scene " + name + " could not be loaded");
}

}  // namespace

void PreloadInstaller::InstallBindings(DiContainer& container) {
    // Not as a disposable: the main scene takes it over.
    container.Bind<AssetsManager>().Eager();
    container.BindFactory<Factory<SaveManager>>();
}

Task<> Preloader::Boot() {
    Application& application = Application::Current();
    application.TargetFrameRate = Device::Current().RefreshRate();
    Console::SetVerbose(application.IsDebugBuild);
    Log::AddEngineTarget();

    co_await StartCrashReporting();
    co_await StartGameServices();
    // Not awaited, so Boot ends here and GiveUpOnFault alone deals with the outcome.
    GiveUpOnFault(LoadMainScene());
}

Task<> Preloader::StartCrashReporting() {
    try {
        auto& reporter = Services::Get<ICrashReporter>();
        const DependencyStatus status = co_await reporter.CheckAndFixDependencies();
        // The handler below catches this too: any other status is logged, the reporter is not
        // started, and the boot goes on.
        if (status != DependencyStatus::Available) throw std::runtime_error(NameOf(status));
        reporter.Start();
        reporter.SetReportUncaughtExceptionsAsFatal(true);
    } catch (const std::exception& error) {
        Log::Error("Could not resolve the crash-reporting dependencies: {0}", error.what());
    }
}

Task<> Preloader::StartGameServices() {
    try {
        co_await Services::Get<IGameServices>().Initialize(Application::Current().IsDebugBuild ? "debug" : "release");
    } catch (const std::exception& error) {
        Console::Message(std::string("Playing without the game services: ") + error.what());
    }
}

Task<> Preloader::LoadMainScene() {
    co_await _assetsManager->InitializeAsync();
    co_await _assetsManager->LoadModulesSettings(
        [](float progress) { Console::Message(fmt::format("Loading settings progress: {}", progress)); });
    // Wrapped again and not awaited, so the scene change does not depend on this member task.
    GiveUpOnFault(LoadScene(_mainSceneName, _assetsManager));
}

DESCRIBE(PreloadInstaller) {}

DESCRIBE(Preloader) {
    type.Field("_mainSceneName", &Preloader::_mainSceneName);
}

}  // namespace Fernhollow
