/*
 * Shows and hides a cover by switching its object on and off around optional animations, and
 * displays progress on it. `Show` and `Hide` wait in `Play`, which turns the animator's completion
 * event into something to await. Progress is either set directly or polled from a task once a
 * frame.
 */
#include "Subsystem/Screens/ScreenWidget.h"

#include "Architecture/Tasks/ITask.h"
#include "Engine/Async/Wait.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Slider.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

Task<> ScreenWidget::Show(Callback callback) {
    // A cover that is already active skips the animation, but the callback still runs.
    if (!GetObject().ActiveSelf()) {
        GetObject().SetActive(true);
        if (shopTween) co_await Play(*shopTween);
    }
    if (callback) callback();
}

Task<> ScreenWidget::Hide(Callback callback) {
    if (GetObject().ActiveSelf() && hideTween) {
        if (loopTween) loopTween->Stop();
        co_await Play(*hideTween);
    }
    // Comes after the wait, because an inactive object would not show its own hiding.
    GetObject().SetActive(false);
    if (callback) callback();
}

void ScreenWidget::SetProgress(float value) {
    if (progressBar) progressBar->SetFillAmount(value);
    if (progressBarSlider) progressBarSlider->SetValue(value);
    // The percentage is cut, not rounded: 0.256 shows as "25 %".
    progressText->SetText(std::to_string(TruncateToInt(value * 100)) + " %");
}

void ScreenWidget::SetProgress(ITask& task) {
    FollowTask(task);
}

Task<> ScreenWidget::Play(TweenAnimator& animator) {
    // The listener goes away with this call's own token, so it is heard once.
    const auto token = New<Object>();
    const TaskSource<> finished;
    // Added before `Play`, so that an animation that completes at once is heard too.
    animator.OnComplete.Add(token, [finished] { finished.SetResult(); });
    animator.Play();
    co_await finished.GetTask();
}

Task<> ScreenWidget::FollowTask(Ref<ITask> task) {
    task->Start();
    while (!task->IsDone()) {
        SetProgress(task->Progress());
        co_await NextFrame();
    }
    // The loop ends without showing the last step, so the full bar is set here, also for a task
    // that is done from the start.
    SetProgress(1.0f);
}

DESCRIBE(ScreenWidget) {
    type.Field("canvas", &ScreenWidget::canvas)
        .Field("shopTween", &ScreenWidget::shopTween)
        .Field("hideTween", &ScreenWidget::hideTween)
        .Field("loopTween", &ScreenWidget::loopTween)
        .Field("progressBar", &ScreenWidget::progressBar)
        .Field("progressBarSlider", &ScreenWidget::progressBarSlider)
        .Field("progressText", &ScreenWidget::progressText);
}

}  // namespace Fernhollow
