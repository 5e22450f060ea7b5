#pragma once

#include <iosfwd>
#include <optional>

#include "Engine/Platform/Graphics/Screenshots.h"
#include "Engine/System/Files/FolderLock.h"
#include "Engine/System/Files/TemporaryFolder.h"
#include "Engine/System/Maths/Random.h"
#include "Engine/System/Runtime.h"
#include "tools/drive/PlayerOptions.h"
#include "tools/drive/Sight.h"

namespace Fernhollow::Drive {

/// Runs the real game without a display on a simulated 60 Hz clock, and acts on it only as a person could: with a
/// finger and through the device. Points are pixels from the bottom left. What cannot be done throws a `CommandError`.
class Player {
public:
    static constexpr int FrameRate = 60;

    /// Boots to the first playable frame. What commands print goes to the output.
    Player(PlayerOptions options, std::ostream& output);
    /// Quits, unless the run has ended already.
    ~Player();

    /// Runs one line of a script (see docs/testing.md).
    void Run(const std::string& line);
    /// Runs lines until they or the run end. An error's message starts with its line.
    void Run(std::istream& script);

    /// While the game is paused only the clock moves on.
    void Frames(int count = 1);
    void Wait(double seconds) { Frames(RoundToInt(seconds * FrameRate)); }
    /// False when the time runs out first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    void MoveClock(double seconds);

    /// Where a finger reaches "name:Window/Close", "text:Give", "at:540,960" or one of the game's own targets.
    Vec2 Locate(const std::string& target);
    /// The same for the end of a drag, where it does not matter what lies on top.
    Vec2 LocateEvenIfCovered(const std::string& target);

    void Tap(Vec2 point) { Hold(point, TapSeconds); }
    void Hold(Vec2 point, double seconds);
    void Drag(Vec2 from, Vec2 to);
    /// Turns the wheel; positive is away from the player.
    void Scroll(Vec2 point, float notches);
    /// A line break is the Enter key.
    void Type(const std::string& text);

    void SetFocused(bool focused);
    /// Minimising also takes the focus, and restoring gives it back.
    void SetPaused(bool paused);
    void SetOnline(bool online);

    /// Puts a template on the topmost canvas, injected from the latest scene that has a container.
    SceneObject& Spawn(const std::string& key);
    void Shot(const std::filesystem::path& file) { _screenshots.value().Save(file); }
    void PrintTargets();

    void Quit();
    /// Ends the run and leaves the data folder as it is at this moment.
    void Kill();
    /// False after either, and once the game has asked to quit.
    bool IsRunning() const;

    Sight& See() { return _sight; }
    IGameKnowledge* Game() const { return _options.game.get(); }
    /// The player's own chance, apart from the game's.
    Random& Whim() { return _whim; }
    std::ostream& Output() const { return _output; }
    const std::filesystem::path& DataFolder() const { return _options.dataFolder; }

private:
    static constexpr double TapSeconds = 0.05;

    void Boot();
    void ReachForScreen();
    std::vector<SceneObject*> Candidates(const std::string& target) const;
    Vec2 LocatePlace(const std::string& target) const;

    PlayerOptions _options;
    std::ostream& _output;
    Random _whim;
    std::optional<TemporaryFolder> _temporaryData;
    std::optional<FolderLock> _lock;
    std::optional<Runtime> _runtime;
    std::optional<Screenshots> _screenshots;
    Sight _sight;
};

}  // namespace Fernhollow::Drive
