#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {

/// A run with the services that every module builds on: settings, the save store, the global timers and the loader.
/// A fixture says in `Prepare` what content it has and in `Install` what services; a test calls `Boot`.
class ServicesTest : public EngineTest {
protected:
    ServicesTest();

    /// Both are called by every `Boot`, so that a restart finds the same game.
    virtual void Prepare() {}
    virtual void Install(DiContainer&) {}

    /// Loads all mounted settings that this program can read, makes the services and runs their loaders, with saving
    /// locked as it is in the game.
    void Boot();
    /// Quits cleanly, which saves, and boots again after the time away. Older references are then dangling.
    void SaveAndRestart(TimeSpan away = {});

    /// Settings of this class, in place of the game's own.
    void AddSettings(const std::string& typeName, const std::string& yaml);

    template <class T>
    T& Get() {
        return Container().Resolve<T>();
    }

    /// Runs frames until the task has ended, and throws its fault.
    void Finish(const AsyncHandle& task);

    /// Save files by their record's name. One that is missing reads as empty.
    std::filesystem::path SaveFile(const std::string& name) const { return DataFolder() / "save" / (name + ".json"); }
    std::string ReadSave(const std::string& name) const;
    void WriteSave(const std::string& name, const std::string& text) const;

private:
    void AddCatalogue();
    void LoadServices();

    std::vector<std::string> _ownSettings;
};

}  // namespace Fernhollow
