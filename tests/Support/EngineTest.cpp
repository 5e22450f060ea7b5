/*
 * Runs a real engine instance for each test, with a fixed clock, a fixed seed and frames stepped
 * by hand, so results repeat. `Begin` and `End` bracket the runtime, and `Restart` uses them to
 * replace it within a test. Console lines are collected throughout, and an error that the test has
 * not fetched with `TakeErrors` fails it at the end. YAML given to `AddContent` or `Spawn` is
 * baked and mounted like ordinary content.
 */
#include "tests/Support/EngineTest.h"

#include <cstdlib>

#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/System/Application.h"
#include "Engine/System/Files/Files.h"
#include "Engine/System/Time/Clock.h"
#include "tools/bake/Data/DataBaker.h"

namespace Fernhollow {

EngineTest::EngineTest() {
    Begin(DateTime::Parse("2030-01-01T12:00:00Z"));
}

EngineTest::~EngineTest() {
    // Shutting down before looking at the errors lets those logged on the way out count too.
    End();
    for (const std::string& error : _errors) ADD_FAILURE() << "Logged and not taken: " << error;
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) _runtime->Step();
}

void EngineTest::RunFor(float seconds) {
    // A second is 60 frames, so 0.75 seconds become 45; a time below half a frame rounds to none.
    Frames(RoundToInt(seconds * 60));
}

void EngineTest::Restart(TimeSpan away) {
    // The time is read before the runtime that keeps it is torn down.
    const DateTime utc = Clock::UtcNow() + away;
    End();
    Begin(utc);
}

DiContainer& EngineTest::Container() {
    // Made on first use, and again after a restart, since shutdown clears it.
    if (!_container) _container = New<DiContainer>();
    return *_container;
}

void EngineTest::MountGameContent() {
    AssetLibrary::Current().Mount(Application::ProgramFolder() / "content");
}

void EngineTest::MountSandboxContent() {
    MountGameContent();
    AssetLibrary::Current().Mount(Application::ProgramFolder() / "sandbox-content");
}

void EngineTest::AddContent(const std::string& file, const std::string& yaml) {
    const std::string name = file + ".yaml";
    if (!_baker) {
        _baker = std::make_unique<Bake::DataBaker>();
        // Found from build/<preset>/bin, so that a checkout still works after it is moved.
        _baker->AddFolder(Application::ProgramFolder().parent_path().parent_path().parent_path() / "content");
    }
    // Removing the old source first lets a test replace content under the same name.
    _baker->RemoveSource(name);
    _baker->AddSource(name, yaml, name);
    AssetLibrary::Current().MountPack(_baker->Bake(name), "");
}

SceneObject& EngineTest::Spawn(const std::string& yaml, SceneObject* parent) {
    // The counter gives each object a template name of its own, so an earlier one is never
    // replaced.
    const std::string key = "Spawned" + std::to_string(++_spawned);
    AddContent("templates/" + key, yaml);
    return Instantiate(AssetLibrary::Current().Load<SceneObject>(key), parent, &Container());
}

std::vector<std::string> EngineTest::TakeErrors() {
    // Empties the list as it hands it over, so errors taken here no longer fail the test.
    return std::exchange(_errors, {});
}

void EngineTest::Begin(DateTime utc) {
    _runtime.emplace(Runtime::Options{.dataFolder = DataFolder(), .seed = 1, .utc = utc});
    Files::SetFlushing(false);
    Console::SetPrinting(std::getenv("FERNHOLLOW_TEST_LOG") != nullptr);
    Console::OnLine().Add(this, [this](const ConsoleLine& line) {
        _lines.push_back(line.text);
        if (line.IsError()) _errors.push_back(line.text);
    });
    // The scenes listen first, so they are gone before the services that their views use.
    Scenes::Current();
    Runtime::On(Phase::Shutdown).Add(this, [this] {
        if (_container) _container->Dispose();
        _container = nullptr;
    });
}

void EngineTest::End() {
    _runtime.reset();
}

}  // namespace Fernhollow
