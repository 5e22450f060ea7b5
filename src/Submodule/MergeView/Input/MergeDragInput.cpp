/*
 * Turns the position and click actions into DragBegin, DragUpdate and DragEnd calls, each with a
 * flag telling whether the gesture still counts as a tap. The constructor subscribes to both
 * actions, and Enable and Disable switch the two together. A press sets both flags, later events
 * can only clear the tap flag, and the release passes on what is left of it.
 */
#include "Submodule/MergeView/Input/MergeDragInput.h"

#include "Engine/Reflection/Describe.h"
#include "Submodule/MergeView/MergeViewSettings.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

MergeDragInput::MergeDragInput(AssetsManager& assetsManager)
    : _settings(assetsManager.RequireModuleSettings<MergeViewSettings>().DragInputSettings),
      _position(_settings.DragAndDropAction.FindAction("Position")),
      _click(_settings.DragAndDropAction.FindAction("Click")) {
    _position.Performed.Add(this, &MergeDragInput::OnPositionPerformed);
    _click.Started.Add(this, &MergeDragInput::OnClickStarted);
    _click.Canceled.Add(this, &MergeDragInput::OnClickCanceled);
    _click.Performed.Add(this, &MergeDragInput::OnClickPerformed);
}

void MergeDragInput::Enable() {
    _position.Enable();
    _click.Enable();
}

void MergeDragInput::Disable() {
    _position.Disable();
    _click.Disable();
}

void MergeDragInput::Dispose() {
    for (Event<>* event : {&_position.Performed, &_click.Started, &_click.Canceled, &_click.Performed}) {
        event->RemoveAll(this);
    }
    Disable();
}

void MergeDragInput::OnClickStarted() {
    _isClick = true;
    _isDrag = true;
    _startDragPosition = _position.ReadPosition();
    DragBegin(_startDragPosition, true);
}

void MergeDragInput::OnPositionPerformed() {
    if (!_isDrag) return;
    const Vec2 position = _position.ReadPosition();
    // Once cleared, the flag stays so until the next press, even if the finger comes back: with a
    // minimal distance of 10, a move to 12 and back to 3 still ends as a drag.
    _isClick = _isClick && glm::distance(position, _startDragPosition) < _settings.DragMinimalDistance;
    DragUpdate(position, _isClick);
}

void MergeDragInput::OnClickPerformed() {
    _isClick = false;
    DragUpdate(_position.ReadPosition(), false);
}

void MergeDragInput::OnClickCanceled() {
    _isDrag = false;
    DragEnd(_position.ReadPosition(), _isClick);
}

DESCRIBE(MergeDragInput) {}

}  // namespace Fernhollow
