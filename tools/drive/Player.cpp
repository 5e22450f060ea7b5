/*
 * Boots the game inside this process and turns script lines into touches, text, clock jumps and
 * device changes. Touches and typing go through ReachForScreen, then step at least one frame, so
 * the game has had a chance to react when the call returns. Time moves in Frames, which steps the
 * runtime or, during a pause, only the clock. Targets are looked up as objects first and as places
 * otherwise. Quit and Kill drop the runtime, after which IsRunning is false.
 */
#include "tools/drive/Player.h"

#include <istream>
#include <ostream>

#include <fmt/format.h>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/Template.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Text/SdlGlyphRasterizer.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneContext.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Services/Local/LocalReachability.h"
#include "Engine/Services/Services.h"
#include "Engine/System/Application.h"
#include "Engine/System/Files/Files.h"
#include "Engine/System/Time/Clock.h"
#include "tools/drive/Commands.h"

namespace Fernhollow::Drive {
namespace {

namespace fs = std::filesystem;

constexpr double BootSeconds = 60;
/// Enough for a scene to start, be laid out and have its letters settle.
constexpr int SettlingFrames = 5;
constexpr int DragFrames = 12;
/// A finger that rests before it lifts does not fling what it dragged.
constexpr int RestingFrames = 6;

// Splits at the first colon, so "text:a:b" has the value "a:b". A missing colon or an empty value
// is refused.
std::pair<std::string, std::string> KindAndValue(const std::string& target) {
    const size_t colon = target.find(':');
    if (colon == target.npos || colon + 1 == target.size()) throw UsageError("\"" + target + "\" is not a target");
    return {target.substr(0, colon), target.substr(colon + 1)};
}

DiContainer* LatestContainer() {
    const auto contexts = Scenes::Current().FindComponents<SceneContext>();
    return contexts.empty() ? nullptr : &contexts.back()->Container();
}

}  // namespace

// The seed is altered for the whim, so that the player does not draw the same sequence as the
// game, which gets the seed itself: 1 becomes 38.
Player::Player(PlayerOptions options, std::ostream& output)
    : _options(std::move(options)), _output(output), _whim(_options.seed * 31 + 7) {
    if (_options.dataFolder.empty()) _options.dataFolder = _temporaryData.emplace().Path();
    // The lock is taken before the runtime starts, so that two games never run on one data folder.
    if (_lock.emplace(DataFolder()).IsHeldByAnother())
        throw CommandError("Another game is using " + DataFolder().string());

    _runtime.emplace(Runtime::Options{.dataFolder = DataFolder(), .seed = _options.seed, .utc = _options.utc});
    Application::Current().IsDebugBuild = _options.debug;
    Files::SetFlushing(false);
    _screenshots.emplace(_options.windowSize);

    const fs::path content = Application::ProgramFolder() / "content";
    AssetLibrary::Current().Mount(content);
    if (_options.sandbox) AssetLibrary::Current().Mount(Application::ProgramFolder() / "sandbox-content");
    SdlGlyphRasterizer::Install(content);
    // The last moment before a scene is loaded; the runtime and the content are already there.
    if (_options.beforeBoot) _options.beforeBoot();
    Boot();
}

// Members are destroyed in reverse order of declaration: screenshots, runtime, lock, temporary
// folder. Reordering the fields would change that.
Player::~Player() = default;

void Player::Run(const std::string& line) {
    const size_t start = line.find_first_not_of(" \t\r");
    // Blank lines and remarks are accepted even after the game has ended, since they are skipped
    // before that check.
    if (start == line.npos || line[start] == '#') return;
    if (!IsRunning()) throw CommandError("The game has ended");
    RunCommand(*this, line.substr(start));
}

void Player::Run(std::istream& script) {
    int number = 1;
    // Quit and Kill end the loop quietly. A game that asked to quit still has its runtime, so the
    // next real command throws instead.
    for (std::string line; _runtime && std::getline(script, line); ++number) {
        const auto placed = [&](const std::exception& error) {
            return fmt::format("line {} ({}): {}", number, line, error.what());
        };
        try {
            Run(line);
        } catch (const UsageError& error) {
            // The kind of error is kept because callers treat a usage error differently.
            throw UsageError(placed(error));
        } catch (const std::exception& error) {
            throw CommandError(placed(error));
        }
    }
}

void Player::Frames(int count) {
    // No frame runs here: 120 frames during a pause are a clock step of two seconds. The 1.0
    // prevents an integer division, which would make a single frame zero.
    if (IsRunning() && Application::Current().IsPaused())
        return Clock::Advance(TimeSpan::FromSeconds(1.0 * count / FrameRate));
    for (int i = 0; i < count && IsRunning(); ++i) _runtime->Step(1.0 / FrameRate);
}

bool Player::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame, so one that already holds costs no time. One
    // second allows 60 frames and 61 tests.
    for (int left = RoundToInt(seconds * FrameRate); !condition(); --left) {
        if (left <= 0 || !IsRunning()) return false;
        Frames();
    }
    return true;
}

void Player::MoveClock(double seconds) {
    Clock::Advance(TimeSpan::FromSeconds(seconds));
    // One step lets a running game notice the new time.
    Frames();
}

Vec2 Player::Locate(const std::string& target) {
    const std::vector<SceneObject*> candidates = Candidates(target);
    if (candidates.empty()) return LocatePlace(target);
    // Several objects may share a name or text. The first that a finger can reach wins, and only
    // if none can be reached does the error describe the first.
    for (SceneObject* candidate : candidates) {
        if (const auto point = _sight.PointOn(*candidate)) return *point;
    }
    throw CommandError(candidates.front()->Path() + " " + _sight.ObstacleTo(*candidates.front()));
}

Vec2 Player::LocateEvenIfCovered(const std::string& target) {
    const std::vector<SceneObject*> candidates = Candidates(target);
    return candidates.empty() ? LocatePlace(target) : Sight::ScreenRectOf(*candidates.front()).Center();
}

void Player::Hold(Vec2 point, double seconds) {
    ReachForScreen();
    Input::Current().PointerDown(point);
    // A tap of 0.05 seconds keeps the finger down for 3 frames.
    Wait(seconds);
    Input::Current().PointerUp(point);
    Frames();
}

void Player::Drag(Vec2 from, Vec2 to) {
    ReachForScreen();
    Input::Current().PointerDown(from);
    for (int step = 1; step <= DragFrames; ++step) {
        // The frame comes before the movement, so the game sees the press at the starting point
        // first. The finger then moves in 12 equal steps, and the last lands exactly on the end
        // point.
        Frames();
        Input::Current().PointerMove(Lerp(from, to, static_cast<float>(step) / DragFrames));
    }
    Frames(RestingFrames);
    Input::Current().PointerUp(to);
    Frames();
}

void Player::Scroll(Vec2 point, float notches) {
    ReachForScreen();
    Input::Current().Scroll(point, {0, notches});
    Frames();
}

void Player::Type(const std::string& text) {
    ReachForScreen();
    if (!Input::Current().WantsText()) throw CommandError("No text field is being edited");
    for (size_t begin = 0; begin < text.size();) {
        // The last part has no line break, so its end is the end of the text. "a\n\nb" types "a",
        // presses Enter twice and types "b", without typing an empty part.
        const size_t end = std::min(text.find('\n', begin), text.size());
        if (end > begin) Input::Current().Type(text.substr(begin, end - begin));
        if (end < text.size()) Input::Current().PressKey(EditKey::Enter);
        begin = end + 1;
    }
    Frames();
}

void Player::SetFocused(bool focused) {
    Application::Current().SetFocused(focused);
    Frames();
}

void Player::SetPaused(bool paused) {
    // Goes straight to the application, because the player's own SetFocused would run a frame
    // before the pause. Resuming does want that frame, and must unpause first to get it.
    if (paused) Application::Current().SetFocused(false);
    Application::Current().SetPaused(paused);
    if (!paused) SetFocused(true);
}

void Player::SetOnline(bool online) {
    auto* reachability = Services::Get<IReachability>().As<LocalReachability>();
    if (!reachability) throw CommandError("The reachability service has been replaced");
    reachability->Online = online;
}

SceneObject& Player::Spawn(const std::string& key) {
    SceneObject* canvas = Sight::TopCanvas();
    if (!canvas) throw CommandError("The scene has no canvas");
    const Ref<SceneObject> copy =
        Instantiate(AssetLibrary::Current().Load<Template>(key).Root(), canvas, LatestContainer());
    copy->SetActive(true);
    Frames(SettlingFrames);
    return *copy;
}

void Player::PrintTargets() {
    for (const Tappable& tappable : _sight.Tappables()) {
        const Rect pixels = Sight::ScreenRectOf(*tappable.object);
        // Divided by the same factor that LocatePlace multiplies by, so a printed "at:" can be
        // used as a target.
        const Vec2 center = pixels.Center() / Sight::PixelsPerUnit();
        const Vec2 size = pixels.Size() / Sight::PixelsPerUnit();
        _output << fmt::format("name:{} \"{}\" at:{:.0f},{:.0f} {:.0f}x{:.0f}", tappable.object->Path(),
                               Sight::TextOf(*tappable.object), center.x, center.y, size.x, size.y);
        for (const SceneObject* cover : _sight.CoversOf(*tappable.object)) _output << " under name:" << cover->Path();
        _output << '\n';
    }
    _output.flush();
}

void Player::Quit() {
    _screenshots.reset();
    // The runtime goes before the lock, so that no other game gets the folder while this one may
    // still write. A second call finds nothing to reset.
    _runtime.reset();
    _lock.reset();
}

/// A process that lives on has to take the game down properly, so what that writes is undone.
void Player::Kill() {
    // A handler that ends the process does not return, and then nothing below runs.
    if (_options.onKill) _options.onKill();
    const TemporaryFolder before;
    // Copied before Quit, since shutting down may write. The old contents are then put back in
    // place of what is there.
    fs::copy(DataFolder(), before.Path(), fs::copy_options::recursive);
    Quit();
    // The entries are listed in full first, because removing files while iterating over their
    // folder gives no certain result.
    for (const fs::path& entry : std::vector<fs::path>(fs::directory_iterator(DataFolder()), {})) fs::remove_all(entry);
    fs::copy(before.Path(), DataFolder(), fs::copy_options::recursive);
}

bool Player::IsRunning() const {
    // The application is asked only while there is a runtime.
    return _runtime && !Application::Current().ExitStatus();
}

void Player::Boot() {
    Scenes::Current().Load(AssetLibrary::Current().Load<SceneAsset>(_options.scene).Root(), LoadSceneMode::Single);
    // Only the boot scene with game knowledge has a playable moment to wait for. Other scenes just
    // get a few frames to settle.
    if (!Game() || _options.scene != PlayerOptions::BootScene) return Frames(SettlingFrames);
    if (!WaitUntil([this] { return Game()->IsPlayable(); }, BootSeconds))
        throw CommandError("The game did not become playable");
}

void Player::ReachForScreen() {
    if (Application::Current().IsPaused()) throw CommandError("The game is paused");
    // A touch brings back lost focus, but a paused game has no screen to touch.
    Application::Current().SetFocused(true);
}

/// Empty for a target that is a place instead of an object.
std::vector<SceneObject*> Player::Candidates(const std::string& target) const {
    const auto [kind, value] = KindAndValue(target);
    if (kind != "name" && kind != "text") return {};
    std::vector<SceneObject*> objects = kind == "name" ? Sight::Named(value) : Sight::Saying(value);
    // A missing object throws, so callers can take an empty list to mean a place.
    if (objects.empty()) throw CommandError("Nothing on the screen has the " + kind + " \"" + value + "\"");
    return objects;
}

Vec2 Player::LocatePlace(const std::string& target) const {
    const auto [kind, value] = KindAndValue(target);
    if (kind == "at") return ToPair(value) * Sight::PixelsPerUnit();
    // Without game knowledge, every kind except "at" ends in the usage error below.
    if (const auto point = Game() ? Game()->Locate(kind, value) : std::nullopt) return *point;
    throw UsageError("There is no kind of target \"" + kind + "\"");
}

}  // namespace Fernhollow::Drive
