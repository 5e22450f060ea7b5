#pragma once

#include "Engine/Tween/Tween.h"

namespace Fernhollow::Engine {
class Image;
}

namespace Fernhollow {

class UIHierarchy;
class UISettings;
class UIWindow;

/// Keeps a dimming image just under the top window, cross-fading two of them as windows stack and close. Without its
/// settings or images it does nothing.
class WindowDimmer final : public virtual Object {
public:
    explicit WindowDimmer(const UISettings& settings) : _settings(settings) {}

    void Init(UIHierarchy& hierarchy);
    /// `up` has opened over `down`, or is the first window.
    void FadeIn(const UIWindow* down, const UIWindow& up);
    /// `up` has closed and left `down`, or nothing, on top.
    void FadeOut(const UIWindow* down, const UIWindow& up);
    void ClearFadeState();

private:
    bool CheckFades() const;
    /// Completes them, so that each transition finds the images in their roles.
    void KillFadeTweens();
    void SwapFades();
    Tween Darken(Image& image) const;
    Tween Lighten(Image& image) const;

    const UISettings& _settings;
    Weak<UIHierarchy> _hierarchy;
    Tween _fadeATween;
    Tween _fadeBTween;
};

}  // namespace Fernhollow
