/*
 * Runs the game window against a private X server or SDL's offscreen driver and checks its start,
 * real mouse input, quitting and pausing. Run blocks the test's thread, so input comes from
 * timers, from event callbacks or from a second thread. The fixture first clears inherited display
 * settings, and each test then chooses its own.
 */
#include <csignal>
#include <cstdio>
#include <future>

#include <SDL.h>

#include "Engine/Async/Task.h"
#include "Engine/Platform/Window/GameWindow.h"
#include "Engine/System/Application.h"
#include "Engine/System/Device.h"
#include "Engine/System/Time/Time.h"
#include "Engine/Widgets/Controls/Button.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

/// A display of its own for as long as it lives.
class VirtualDisplay {
public:
    // The shell prints its process id, and exec keeps that id for Xvfb, which then writes its
    // display number to the same pipe. Reading both numbers therefore also waits until the server
    // is ready.
    VirtualDisplay() : _output(popen("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 1280x800x24", "r")) {
        int number = 0;
        if (fscanf(_output, "%d %d", &_server, &number) != 2) throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), true);
    }
    ~VirtualDisplay() {
        // The signal has to come first, since pclose waits for the process to end.
        kill(_server, SIGTERM);
        pclose(_output);
    }

private:
    FILE* _output;
    pid_t _server = 0;
};

class GameWindowTest : public EngineTest {
protected:
    GameWindowTest() {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    }
};

TEST_F(GameWindowTest, WithoutADisplayItSaysSo) {
    EXPECT_THAT([] { GameWindow("Fernhollow"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Cannot open a display")));
}

TEST_F(GameWindowTest, ARealClickInAWidenedWindowPressesAButtonAndASignalQuitsCleanly) {
    const VirtualDisplay display;
    GameWindow window("Fernhollow");
    EXPECT_EQ(Device::Current().ScreenSize(), Vec2Int(414, 736));

    MountGameContent();
    // The button's centre is 150 units right and 90 down from the corner. At a third of a pixel
    // per unit that is (50, 30), where the mouse clicks.
    SceneObject& canvas = Spawn(R"(
        components: {Canvas: {matchWidthOrHeight: 1}}
        children:
          Button: {anchor: top-left, pos: [150, -90], size: [240, 120], components: {Image: {sprite: ui/button_green}, Button: {}}})");
    int clicks = 0;
    canvas.GetComponentInChildren<Button>()->OnClick.Add(this, [&] {
        ++clicks;
        std::raise(SIGTERM);
    });

    // At 1000 x 640 the whole window is the screen, and a canvas unit is a third of a pixel.
    const auto player = std::async(std::launch::async, std::system,
                                   "timeout 60 xdotool search --sync --onlyvisible --name Fernhollow windowmove 0 0 "
                                   "windowsize --sync 1000 640 sleep 0.2 mousemove 50 30 click 1");
    // Ends a run in which the click does not arrive, with a code that fails the expectation below.
    After(*this, 60, [] { Application::Current().Quit(1); });
    EXPECT_EQ(window.Run(CurrentRuntime()), 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Device::Current().ScreenSize(), Vec2Int(1000, 640));
}

TEST_F(GameWindowTest, NoFramesRunWhileItIsMinimised) {
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    GameWindow window("Fernhollow");
    const auto send = [](SDL_WindowEventID id) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}};
        SDL_PushEvent(&event);
    };

    std::vector<int64_t> frames;
    // Lives outside the callback because a future from std::async waits in its destructor; a local
    // one would hold up the pause handler.
    std::future<void> player;
    After(*this, 0.01f, [&] { send(SDL_WINDOWEVENT_MINIMIZED); });
    Application::Current().OnPause.Add(this, [&](bool paused) {
        frames.push_back(Time::Frame());
        if (!paused) return Application::Current().Quit();
        player = std::async(std::launch::async, [&] {
            // Leaves time in which the frame number would advance if frames still ran.
            SDL_Delay(100);
            send(SDL_WINDOWEVENT_RESTORED);
        });
    });
    window.Run(CurrentRuntime());
    ASSERT_EQ(frames.size(), 2);
    EXPECT_EQ(frames[0], frames[1]);
}

}  // namespace
}  // namespace Fernhollow
