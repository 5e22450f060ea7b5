#pragma once

#include "Engine/Object/IDisposable.h"
#include "Submodule/MergeView/Input/IMergeDragInput.h"

namespace Fernhollow {

namespace Engine {
class InputAction;
}
class AssetsManager;
struct MergeDragInputSettings;

/// Tells taps from drags: a press stops being a tap, for good, once it has moved far enough or been held for long.
class MergeDragInput final : public IMergeDragInput, public IDisposable {
public:
    explicit MergeDragInput(AssetsManager& assetsManager);

    void Enable() override;
    void Disable() override;
    void Dispose() override;

private:
    void OnClickStarted();
    void OnPositionPerformed();
    void OnClickPerformed();
    void OnClickCanceled();

    const MergeDragInputSettings& _settings;
    InputAction& _position;
    InputAction& _click;
    bool _isClick = false;
    bool _isDrag = false;
    Vec2 _startDragPosition{0};
};

}  // namespace Fernhollow
