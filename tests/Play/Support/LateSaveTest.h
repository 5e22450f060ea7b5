#pragma once

#include "Engine/System/Application.h"
#include "Engine/System/Files/Files.h"
#include "tests/Play/Support/PlayTest.h"

namespace Fernhollow {

/// The game on the files of a player at level 9, two hours after they were written.
class LateSaveTest : public PlayTest {
protected:
    using Path = std::filesystem::path;

    static constexpr int Level = 9;

    LateSaveTest() {
        withTutorials = true;
        options.utc = SavedAt() + TimeSpan::FromHours(2);
        Reset();
    }

    /// When the late save's running timers began their laps.
    static DateTime SavedAt() { return DateTime::FromDate(2030, 2, 1) + TimeSpan::FromHours(12); }

    /// Leaves nothing in the data folder but the late save.
    void Reset() {
        std::filesystem::remove_all(DataFolder());
        std::filesystem::create_directories(DataFolder());
        std::filesystem::copy(LateSave(), SaveFolder());
    }

    static Path LateSave() { return Application::ProgramFolder() / "../../../tests/Play/LateSave"; }
    Path SaveFolder() const { return DataFolder() / "save"; }
};

}  // namespace Fernhollow
