/*
 * Turns moves on cells and buttons into the player's taps and drags, each followed by a pause.
 * Every gesture made is also kept as text, which serves two ends: the report of a stuck player,
 * and telling a repeated tap from a new one.
 */
#include "tools/drive/Game/Play/Hand.h"

#include <fmt/format.h>

#include "Core/Merge/Board/BoardCell.h"
#include "Engine/Widgets/Controls/Selectable.h"
#include "Submodule/MergeView/Input/MergeSelectionController.h"
#include "tools/drive/Game/GameServices.h"
#include "tools/drive/Player.h"

namespace Fernhollow::Drive {

namespace {

// The seconds that pass after a gesture.
constexpr double RepeatedTapPause = 0.35;
constexpr double TapPause = 0.6;
constexpr double DragPause = 1.1;
constexpr double ButtonPause = 1.2;

std::string TargetOf(const BoardCell& cell) {
    return fmt::format("cell:{},{}", cell.pos.x, cell.pos.y);
}

}  // namespace

void Hand::Tap(const BoardCell& cell) {
    const std::string gesture = "tap " + TargetOf(cell);
    // The exchange stores the new gesture and hands back the one before. Two taps on cell 2,3 wait
    // 0.6 and then 0.35 seconds; a drag or a button press in between makes the next tap a new one
    // again.
    const bool isRepeated = std::exchange(_lastGesture, gesture) == gesture;
    _player.Tap(PointOf(cell));
    _player.Wait(isRepeated ? RepeatedTapPause : TapPause);
}

void Hand::Drag(const BoardCell& from, const BoardCell& to) {
    _lastGesture = fmt::format("drag {} {}", TargetOf(from), TargetOf(to));
    _player.Drag(PointOf(from), PointOf(to));
    _player.Wait(DragPause);
}

void Hand::Drag(const BoardCell& from, const std::string& toObject) {
    _lastGesture = fmt::format("drag {} name:{}", TargetOf(from), toObject);
    _player.Drag(PointOf(from), _player.LocateEvenIfCovered("name:" + toObject));
    _player.Wait(DragPause);
}

// Several objects can share a name, so each is tried until one takes the press.
bool Hand::TryPress(const std::string& name) {
    return std::ranges::any_of(Sight::Named(name), [this](SceneObject* button) { return TryPress(*button); });
}

bool Hand::TryPress(SceneObject& button) {
    const auto* control = button.GetComponent<Selectable>();
    // All the tests come before the tap and the wait, so a refusal leaves the last gesture and the
    // clock as they were.
    if (!control || !button.ActiveInHierarchy() || !control->IsUsable()) return false;
    const std::optional<Vec2> point = _player.See().PointOn(button);
    if (!point) return false;

    _lastGesture = "tap name:" + button.Path();
    _player.Tap(*point);
    _player.Wait(ButtonPause);
    return true;
}

// Pressing the button takes two calls: the first taps the cell to select its item, and a later one
// finds it selected and presses. True after the first call therefore means that a move was made,
// not that the button was pressed.
bool Hand::TryPanelButton(const BoardCell& cell, const std::string& button) {
    if (Service<MergeSelectionController>().SelectedItem() == cell.item.Get()) return TryPress("ItemPanel/" + button);
    Tap(cell);
    return true;
}

Vec2 Hand::PointOf(const BoardCell& cell) const {
    return _player.LocateEvenIfCovered(TargetOf(cell));
}

}  // namespace Fernhollow::Drive
