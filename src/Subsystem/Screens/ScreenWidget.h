#pragma once

#include <functional>

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"

namespace Fernhollow::Engine {
class Canvas;
class Image;
class Label;
class Slider;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class ITask;
class TweenAnimator;

/// A full-screen cover that hides the game while it is not ready. It is visible while its object is active.
class ScreenWidget final : public Component {
public:
    using Callback = std::function<void()>;

    /// Each calls back, and ends, when its animation does, or at once when there is nothing to do.
    Task<> Show(Callback callback = nullptr);
    Task<> Hide(Callback callback = nullptr);

    /// From 0 to 1.
    void SetProgress(float value);
    /// Starts the task and shows how far it is until it is done.
    void SetProgress(ITask& task);

    Weak<Canvas> canvas;
    /// The animation of showing. All three are optional, as are the bar and the slider.
    Weak<TweenAnimator> shopTween;
    Weak<TweenAnimator> hideTween;
    Weak<TweenAnimator> loopTween;
    Weak<Image> progressBar;
    Weak<Slider> progressBarSlider;
    Weak<Label> progressText;

private:
    /// Ends when the animation does.
    Task<> Play(TweenAnimator& animator);
    Task<> FollowTask(Ref<ITask> task);
};

}  // namespace Fernhollow
