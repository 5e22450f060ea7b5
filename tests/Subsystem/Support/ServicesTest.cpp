/*
 * Brings up the services for a test in the order they depend on. Boot takes the fixture's content,
 * fills in missing settings, lists the module settings that can be read, and loads them before the
 * other services are bound. The loaders then run under a save lock that is freed when they are
 * done. The remaining methods step frames until a task ends and reach save files by name.
 */
#include "tests/Subsystem/Support/ServicesTest.h"

#include "Architecture/Logger/Log.h"
#include "Engine/Object/Lists.h"
#include "Engine/System/Files/Files.h"
#include "Subsystem/AssetsManager/AssetsSettings.h"
#include "Subsystem/Loader/LoaderManager.h"
#include "Subsystem/Loader/LoaderSettings.h"
#include "Subsystem/Save/AutoSaveManager.h"
#include "Subsystem/Save/SaveSettings.h"
#include "Subsystem/Timers/GlobalTimersManager.h"

namespace Fernhollow {
namespace {

template <class Settings>
void AddIfMissing() {
    const std::string& name = TypeOf<Settings>().Name();
    AssetLibrary& library = AssetLibrary::Current();
    // Adds plain defaults only where nothing is found, so it has to run after Prepare or it would
    // get ahead of the fixture's own settings.
    if (library.Locate(name).empty()) library.Add("settings/" + name, *New<Settings>());
}

}  // namespace

ServicesTest::ServicesTest() {
    Log::AddEngineTarget();
}

void ServicesTest::Boot() {
    Log::AddEngineTarget();
    Prepare();
    AddIfMissing<SaveSettings>();
    AddIfMissing<LoaderSettings>();
    AddCatalogue();

    DiContainer& container = Container();
    container.Bind<AssetsManager>().AsSelf().AsInterfaces();
    auto& assets = Get<AssetsManager>();
    // Nothing below is bound until the settings are in, and a fault in loading them leaves Boot
    // here.
    Finish(assets.LoadModulesSettings());

    container.QueueForInject(assets.InstanceProvider());
    container.Bind<SaveManager>().AsSelf().AsInterfaces().Eager();
    container.Bind<AutoSaveManager>();
    container.Bind<GlobalTimersManager>().AsSelf().AsInterfaces().Eager();
    container.Bind<LoaderManager>();
    // The fixture's services join before the container starts, so they are loaded together with
    // the shared ones.
    Install(container);
    LoadServices();
}

void ServicesTest::SaveAndRestart(TimeSpan away) {
    Get<SaveManager>().Save();
    Restart(away);
    Boot();
}

void ServicesTest::AddSettings(const std::string& typeName, const std::string& yaml) {
    AddContent("settings/" + typeName, yaml);
    _ownSettings.push_back(typeName);
}

void ServicesTest::Finish(const AsyncHandle& task) {
    // A task that hangs fails the test after 3600 frames instead of blocking the run.
    constexpr int MostFrames = 3600;
    for (int frame = 0; frame < MostFrames && task.IsRunning(); ++frame) Frames();
    if (task.IsRunning()) throw std::runtime_error("The task did not end");
    task.await_resume();
}

std::string ServicesTest::ReadSave(const std::string& name) const {
    return std::filesystem::exists(SaveFile(name)) ? Files::Read(SaveFile(name)) : "";
}

void ServicesTest::WriteSave(const std::string& name, const std::string& text) const {
    Files::WriteAtomically(SaveFile(name), text);
}

void ServicesTest::AddCatalogue() {
    AssetLibrary& library = AssetLibrary::Current();
    const auto catalogue = New<AssetsSettings>();
    for (const AssetLocation* location : library.Locations()) {
        if (!location->ResourceType || !location->ResourceType->IsA(TypeOf<ModuleSettings>())) continue;
        try {
            // Loaded here to find out whether it can be: the key enters the catalogue only if this
            // does not throw.
            library.Load(*location);
            catalogue->ModulesSettingsRefs.emplace_back(location->Key);
        } catch (const std::exception& error) {
            // The game's settings may name classes of modules that are not in this program.
            if (Contains(_ownSettings, location->Key)) throw;
            Console::Warning(error.what());
        }
    }
    library.Add(std::string("settings/") + AssetsManager::SETTINGS_KEY, *catalogue);
}

void ServicesTest::LoadServices() {
    // Taken before anything starts, so that no service can write a save while records are still
    // being loaded.
    Get<SaveManager>().LockBy(this);
    Container().Start();
    Container().Initialize();
    Finish(Get<LoaderManager>().Start([this] { Get<SaveManager>().FreeBy(this); }, nullptr));
}

}  // namespace Fernhollow
