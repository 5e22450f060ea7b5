#include "Engine/Platform/Window/GameWindow.h"

#include <csignal>
#include <thread>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Input/Input.h"
#include "Engine/Object/Guarded.h"
#include "Engine/Platform/Window/InputTranslator.h"
#include "Engine/Platform/Window/SdlDevice.h"
#include "Engine/Platform/Window/SdlWindow.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Render/Painter.h"
#include "Engine/System/Application.h"
#include "Engine/System/Runtime.h"

namespace Fernhollow::Engine {
namespace {

using Ticks = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr const char* IconKey = "backgrounds/app_icon";
/// How often a minimised game looks for a signal.
constexpr int NapMilliseconds = 250;
/// A drawn frame is paced by the display. The timer only steps in where the driver does not wait, so it runs a little
/// fast, or it would make frames miss their turn.
constexpr double DrawnFrameShare = 0.9;
/// Beside the saves, the pages that the last start drew.
constexpr const char* StartPages = "start-pages";
/// The first frames compose the scenes that bring up the loading screen, so they are hurried like loading.
constexpr int HurriedFrames = 10;

volatile std::sig_atomic_t quitSignalled = false;

/// SDL keeps an error text for each thread that calls it, which a thread it did not start must give back.
struct SdlThreadEnd {
    ~SdlThreadEnd() { SDL_TLSCleanup(); }
};

Bitmap ReadPageAhead(const std::filesystem::path& file) {
    const SdlThreadEnd end;
    return SdlGraphicsDevice::ReadBitmap(file);
}

void CatchQuitSignals() {
    quitSignalled = false;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { quitSignalled = true; });
}

}  // namespace

class GameWindow::Loop {
public:
    explicit Loop(const std::string& title) : _window(title) {
        Device::Use(*_device);
        Measure();
    }

    int Run(Runtime& runtime) {
        Guarded([this] { SetIcon(); });
        _window.Show();
        _frameStart = Ticks::now();
        while (true) {
            HandleEvents();
            if (const auto status = _application.ExitStatus()) return *status;
            if (_application.IsPaused()) {
                SDL_WaitEventTimeout(nullptr, NapMilliseconds);
            } else {
                RunFrame(runtime);
            }
        }
    }

private:
    void SetIcon() {
        AssetLibrary& library = AssetLibrary::Current();
        if (!library.Locate(IconKey).empty()) _window.SetIcon(library.Load<Sprite>(IconKey));
    }

    void Measure() {
        _pixels = glm::max(_window.Pixels(), 1);
        _device->screenSize = _pixels;
        _device->refreshRate = _window.RefreshRate();
        _input.SetWindowSize(_window.Points(), _pixels);
    }

    void HandleEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) _application.Quit();
            if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window);
            _input.Translate(event);
        }
        if (quitSignalled) _application.Quit();
    }

    void HandleWindowEvent(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: return _application.SetFocused(true);
            case SDL_WINDOWEVENT_FOCUS_LOST: return _application.SetFocused(false);
            case SDL_WINDOWEVENT_MINIMIZED: return _application.SetPaused(true);
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: _application.SetPaused(false); [[fallthrough]];
            case SDL_WINDOWEVENT_EXPOSED: return _painter.Invalidate();
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED: return Measure();
            default: return;
        }
    }

    void RunFrame(Runtime& runtime) {
        const Ticks::time_point previous = std::exchange(_frameStart, Ticks::now());
        runtime.Step(Duration(_frameStart - previous).count());
        OfferKeyboard(Input::Current().WantsText());

        const bool hurried = IsHurried();
        const bool draws = _painter.IsStale(_pixels);
        if (draws) {
            Guarded([this] { _painter.Paint(_pixels); });
            _window.Graphics().Present(!hurried);
        }
        if (hurried) return;
        _pages.Finish();
        std::this_thread::sleep_until(_frameStart + FrameTime(draws));
    }

    /// Neither the timer nor the display holds a hurried frame back.
    bool IsHurried() {
        if (_hurriedFramesLeft == 0) return _application.IsLoading;
        --_hurriedFramesLeft;
        return true;
    }

    Duration FrameTime(bool drawn) const {
        const int display = _device->RefreshRate();
        const int wanted = _application.TargetFrameRate;
        if (wanted > 0 && wanted < display) return Duration(1.0 / wanted);
        return Duration((drawn ? DrawnFrameShare : 1.0) / display);
    }

    static void OfferKeyboard(bool wanted) {
        if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    static std::filesystem::path StartPagesList() {
        const std::filesystem::path& data = Application::Current().DataFolder;
        return data.empty() ? std::filesystem::path() : data / StartPages;
    }

    Application& _application = Application::Current();
    /// Set off before the window, whose driver takes a while to come up.
    PageReadAhead _pages{StartPagesList(), Application::ProgramFolder(), &ReadPageAhead};
    SdlWindow _window;
    Painter _painter{_window.Graphics(), &_pages};
    Ref<SdlDevice> _device = New<SdlDevice>();
    InputTranslator _input;
    Vec2Int _pixels;
    Ticks::time_point _frameStart;
    int _hurriedFramesLeft = HurriedFrames;
};

GameWindow::GameWindow(const std::string& title) {
    CatchQuitSignals();
    _loop = std::make_unique<Loop>(title);
}

GameWindow::~GameWindow() = default;

int GameWindow::Run(Runtime& runtime) {
    return _loop->Run(runtime);
}

}  // namespace Fernhollow::Engine
