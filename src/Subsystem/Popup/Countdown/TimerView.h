#pragma once

#include "Engine/Scene/Component.h"
#include "Subsystem/Popup/Countdown/ITimerModel.h"

namespace Fernhollow::Engine {
class Label;
}

namespace Fernhollow {

/// Shows the time of one countdown; without one, nothing.
class TimerView final : public Component {
public:
    void SetModel(ITimerModel* model);

private:
    friend Description<TimerView>;

    void UpdateTime();

    Weak<Label> _text;
    Weak<SceneObject> _timerHolder;
    Ref<ITimerModel> _timerModel;
};

}  // namespace Fernhollow
