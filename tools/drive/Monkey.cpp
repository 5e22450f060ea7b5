/*
 * Sends random touches, clock jumps and device changes to the game. Act draws one action at a
 * time, and a random pause follows each. Every choice comes from the player's Whim, so adding,
 * removing or reordering a draw changes what a given seed does from there on.
 */
#include "tools/drive/Monkey.h"

#include "Engine/Object/Lists.h"
#include "Engine/System/Device.h"
#include "tools/drive/Player.h"

namespace Fernhollow::Drive {
namespace {

constexpr float AimlessShare = 0.15f;
constexpr float BackwardsShare = 0.2f;
constexpr double ClockJumps[] = {5, 60, 10 * 60, 60 * 60, 25 * 60 * 60};
/// No pause at all finds the most, but windows also need time to open.
constexpr int Pauses[] = {0, 0, 1, 3, 10, 30};

// The upper bound is exclusive, and the list must not be empty.
template <class List>
auto PickFrom(const List& list, Random& whim) {
    return list[whim.Range(0, CountOf(list))];
}

}  // namespace

void Monkey::Act(int count) {
    for (int i = 0; i < count && _player.IsRunning(); ++i) {
        ActOnce();
        _player.Frames(PickFrom(Pauses, _player.Whim()));
    }
    // The last connection change may have left the game offline.
    _player.SetOnline(true);
}

void Monkey::ActOnce() {
    Random& whim = _player.Whim();
    // One draw from 0 to 99 is cut into bands: 2 in 100 change the connection, 3 leave, 3 move the
    // clock, 3 scroll, 5 hold, 26 drag and 58 tap.
    const int percent = whim.Range(0, 100);
    if (percent < 2) return _player.SetOnline(whim.Range(0, 3) > 0);
    if (percent < 5) return LeaveAndReturn();
    if (percent < 8) return JumpClock();

    const Vec2 point = PickPoint();
    if (percent < 11) return _player.Scroll(point, whim.Range(-5.0f, 5.0f));
    if (percent < 16) return _player.Hold(point, whim.Range(0.2f, 1.2f));
    if (percent < 42) return _player.Drag(point, PickPoint());
    _player.Tap(point);
}

Vec2 Monkey::PickPoint() {
    Random& whim = _player.Whim();
    std::vector<Vec2> points;
    // Half the time the game's own places are asked for. If there are none, what can be tapped
    // takes their place.
    if (_player.Game() && whim.Range(0, 2) == 0) points = _player.Game()->PlacesOfInterest();
    if (points.empty()) {
        for (const Tappable& tappable : _player.See().Tappables()) points.push_back(tappable.point);
    }
    if (!points.empty() && whim.Value() > AimlessShare) return PickFrom(points, whim);
    return Vec2(Device::Current().ScreenSize()) * Vec2{whim.Value(), whim.Value()};
}

void Monkey::JumpClock() {
    const double jump = PickFrom(ClockJumps, _player.Whim());
    _player.MoveClock(_player.Whim().Value() < BackwardsShare ? -jump : jump);
}

void Monkey::LeaveAndReturn() {
    if (_player.Whim().Range(0, 2) == 0) {
        _player.SetFocused(false);
    } else {
        _player.SetPaused(true);
        JumpClock();
    }
    // Resuming also gives the focus back, so this one call undoes either branch.
    _player.SetPaused(false);
}

}  // namespace Fernhollow::Drive
