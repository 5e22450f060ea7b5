#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Injection/DiContainer.h"
#include "Engine/Object/Console.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/System/Files/TemporaryFolder.h"
#include "Engine/System/Runtime.h"

namespace Fernhollow {

namespace Bake {
class DataBaker;
}

/// A fresh run of the engine with a seed, a simulated clock and an empty data folder. The test fails if it ends with
/// an error on the console that it did not take. Set FERNHOLLOW_TEST_LOG to see the console.
class EngineTest : public testing::Test, public virtual Object {
protected:
    EngineTest();
    ~EngineTest() override;

    void Frames(int count = 1);
    /// Runs frames for this long, at 60 a second.
    void RunFor(float seconds);
    /// For a test that drives the frames some other way.
    Runtime& CurrentRuntime() { return *_runtime; }

    /// Ends the run cleanly and begins another on the same data folder, with the clock moved on by the time away.
    /// Drop every reference into the old run first; content and bindings have to be given again.
    void Restart(TimeSpan away = {});

    /// A container that is disposed when the run ends.
    DiContainer& Container();
    const std::filesystem::path& DataFolder() const { return _dataFolder.Path(); }

    /// Mounts the baked game, and on top of it the sandbox's content.
    void MountGameContent();
    void MountSandboxContent();
    /// Bakes and mounts YAML as if it were this file under content/: "settings/SaveSettings". It may use the game's
    /// templates and styles.
    void AddContent(const std::string& file, const std::string& yaml);
    /// Makes the YAML a template and puts a copy, injected from `Container`, in the scene.
    SceneObject& Spawn(const std::string& yaml, SceneObject* parent = nullptr);

    /// The errors and exceptions logged since the last call.
    std::vector<std::string> TakeErrors();
    /// Every line logged so far.
    const std::vector<std::string>& Lines() const { return _lines; }

private:
    void Begin(DateTime utc);
    void End();

    TemporaryFolder _dataFolder;
    std::optional<Runtime> _runtime;
    Ref<DiContainer> _container;
    std::vector<std::string> _errors;
    std::vector<std::string> _lines;
    std::unique_ptr<Bake::DataBaker> _baker;
    int _spawned = 0;
};

}  // namespace Fernhollow
