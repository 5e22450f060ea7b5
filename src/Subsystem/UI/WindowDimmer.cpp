/*
 * Cross-fades two images that the hierarchy holds as a and b. Between transitions a is the dark
 * one beneath the top window and b is idle, and swapping the hierarchy's pointers restores those
 * roles after a change of image. Each transition first completes the tweens of the one before,
 * since their handlers may still owe a swap or a reset.
 */
#include "Subsystem/UI/WindowDimmer.h"

#include <utility>

#include "Engine/Render/Graphics/Image.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/GraphicTweens.h"
#include "Subsystem/UI/UICanvasLayer.h"
#include "Subsystem/UI/UIHierarchy.h"
#include "Subsystem/UI/UISettings.h"

namespace Fernhollow {

namespace {

/// The image is switched on first, because waking would undo its sorting.
void Place(Image& fade, UICanvasLayer& sorting, const std::string& layer, int order) {
    fade.GetObject().SetActive(true);
    sorting.SetSorting(layer, order, true);
}

void PutAway(Image& fade, UICanvasLayer& sorting) {
    fade.SetAlpha(0);
    sorting.Reset();
    fade.GetObject().SetActive(false);
}

}  // namespace

void WindowDimmer::Init(UIHierarchy& hierarchy) {
    _hierarchy = hierarchy;
    ClearFadeState();
}

void WindowDimmer::FadeIn(const UIWindow* down, const UIWindow& up) {
    if (!CheckFades()) return;
    KillFadeTweens();
    UICanvasLayer& top = *up.canvasLayer;
    // With `down` at order 10 the image goes to 11 and the new window to 12; a first window's own
    // order goes to the image and the window moves one above it.
    const int order = down ? down->canvasLayer->CurrentOrder() + 1 : top.order;
    top.SetSorting(order + 1, true);

    if (!down) {
        Place(*_hierarchy->aFade, *_hierarchy->aFadeSort, top.layer, order);
        _fadeATween = Darken(*_hierarchy->aFade);
        return;
    }
    _fadeATween = Lighten(*_hierarchy->aFade);
    Place(*_hierarchy->bFade, *_hierarchy->bFadeSort, top.layer, order);
    // The roles change when the fade ends, so until then a is still the old image. It is switched
    // off by that name before the swap.
    _fadeBTween = Darken(*_hierarchy->bFade).OnComplete(this, [this] {
        _hierarchy->aFade->GetObject().SetActive(false);
        SwapFades();
    });
}

void WindowDimmer::FadeOut(const UIWindow* down, const UIWindow& up) {
    if (!CheckFades()) return;
    KillFadeTweens();
    if (!down) {
        _fadeATween = Lighten(*_hierarchy->aFade).OnComplete(this, &WindowDimmer::ClearFadeState);
        return;
    }
    // Here the swap comes first: the idle image becomes a and darkens beneath the window left on
    // top, while the old one lightens as b.
    SwapFades();
    const UICanvasLayer& top = *down->canvasLayer;
    Place(*_hierarchy->aFade, *_hierarchy->aFadeSort, top.CurrentLayer(), top.CurrentOrder() - 1);
    _fadeATween = Darken(*_hierarchy->aFade);
    // The closed window keeps its sorting until the image has faded. Its layer is captured by
    // itself because `up` is a reference that may not last that long.
    _fadeBTween = Lighten(*_hierarchy->bFade).OnComplete(this, [this, closed = up.canvasLayer] {
        closed->Reset();
        PutAway(*_hierarchy->bFade, *_hierarchy->bFadeSort);
    });
}

void WindowDimmer::ClearFadeState() {
    if (!CheckFades()) return;
    KillFadeTweens();
    PutAway(*_hierarchy->aFade, *_hierarchy->aFadeSort);
    PutAway(*_hierarchy->bFade, *_hierarchy->bFadeSort);
}

bool WindowDimmer::CheckFades() const {
    return _settings.fadeSettings && _hierarchy && _hierarchy->aFade && _hierarchy->aFadeSort && _hierarchy->bFade &&
           _hierarchy->bFadeSort;
}

void WindowDimmer::KillFadeTweens() {
    // The field is emptied before Kill runs the completion handler, because ClearFadeState can be
    // that handler and calls this method again.
    std::exchange(_fadeATween, {}).Kill(true);
    std::exchange(_fadeBTween, {}).Kill(true);
}

void WindowDimmer::SwapFades() {
    std::swap(_hierarchy->aFade, _hierarchy->bFade);
    std::swap(_hierarchy->aFadeSort, _hierarchy->bFadeSort);
}

Tween WindowDimmer::Darken(Image& image) const {
    return TweenAlpha(image, _settings.fadeSettings->fadeTransparency, _settings.fadeSettings->fadeDuration);
}

Tween WindowDimmer::Lighten(Image& image) const {
    return TweenAlpha(image, 0, _settings.fadeSettings->fadeDuration);
}

}  // namespace Fernhollow
