/*
 * Keeps a bubble at its anchor and runs its intro, idle and outro animations. Init subscribes to
 * the anchor's refresh event, and each refresh reads the screen point, moves the bubble and then
 * scales it by the zoom. Construct has to come before Init, because the zoom settings are read in
 * the first refresh. Dispose ends the subscription.
 */
#include "Subsystem/UI/Bubbles/UIBubble.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/System/Device.h"
#include "Engine/Tween/GraphicTweens.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"
#include "Subsystem/UI/Bubbles/UIAnchor3D.h"
#include "Subsystem/UI/UIHierarchy.h"
#include "Subsystem/UI/UISettings.h"

namespace Fernhollow {

namespace {

/// The lower bound wins when the range is empty.
float Confine(float value, float low, float high) {
    return std::max(low, std::min(value, high));
}

}  // namespace

void UIBubble::Construct(AssetsManager& assetsManager) {
    _settings = assetsManager.RequireModuleSettings<UISettings>();
}

void UIBubble::Init(UIAnchor3D& anchor) {
    if (introTween) {
        // Play comes first because it may build the sequence, and a callback set before that would
        // not be on the new one. The callback replaces the animator's own, so its OnComplete event
        // is not raised here.
        introTween->Play();
        introTween->sequence.OnComplete(this, &UIBubble::PlayIdle);
    } else {
        PlayIdle();
    }
    _anchor = anchor;
    anchor.OnRefresh.Add(this, &UIBubble::HandleRefresh);
    if (button) button->OnClick.Add(this, [this] { OnClick(); });
    // Places the bubble at once instead of waiting for the anchor's next refresh. It reads
    // _anchor, hierarchy and groupType, so these must be set by now.
    HandleRefresh();
}

void UIBubble::Dispose() {
    // The anchor is held weakly and may be gone before its bubble.
    if (_anchor) _anchor->OnRefresh.Remove(this, &UIBubble::HandleRefresh);
}

void UIBubble::PlayDestroyAnimation(const std::function<void()>& callback) {
    // Here the callback runs before this method returns, so a caller must be ready to find the
    // bubble already destroyed.
    if (!outroTween) return callback();
    outroTween->Play();
    outroTween->sequence.OnComplete(this, callback);
}

void UIBubble::SetTransparency(bool active) {
    TweenAlpha(*canvasGroup, active ? transparentAlpha : transparentDefaultAlpha, transparentDuration);
}

void UIBubble::PlayIdle() {
    if (idleTween) idleTween->Play();
}

void UIBubble::HandleRefresh() {
    const Vec3 point = _anchor->ScreenPosition();
    // Bubbles of the other groups sit exactly on their point and may leave the screen with it.
    if (groupType == UIBubbleGroupType::LocationDialogues) {
        SetRectPosition(Vec2(point));
    } else {
        GetObject().SetPosition(hierarchy->uiCamera->ScreenToWorld(Vec2(point)));
    }
    if (allowZoom) FollowZoom(point.z);
}

void UIBubble::SetRectPosition(Vec2 screenPoint) {
    SceneObject& rect = GetObject();
    // Turns pixels into canvas units: 1920 by 1080 pixels at a scale factor of 2 become 960 by
    // 540.
    const Vec2 screen = Vec2(Device::Current().ScreenSize()) / hierarchy->uiCanvas->ScaleFactor();
    // Margins become limits measured from the middle of the screen: on a width of 960, a left
    // margin of 0.1 gives (0.1 - 0.5) * 960 = -384, and a right one gives 384.
    const Vec2 min = (Vec2(marginLeft, marginBottom) - 0.5f) * screen;
    const Vec2 max = (0.5f - Vec2(marginRight, marginTop)) * screen;
    const Vec2 offset = rect.Size() * rect.Scale() * 0.5f;

    const Vec2 world = hierarchy->uiCamera->ScreenToWorld(screenPoint);
    // Setting the world position and reading the anchored one back converts the point into the
    // units of the limits.
    rect.SetPosition(world + Vec2(0, offset.y * rect.Scale().y / screen.y));
    const Vec2 wanted = rect.AnchoredPosition();
    // Half the bubble's width is kept inside each side: limits of -384 and 384 with a half width
    // of 100 leave -284 to 284. Vertically the inset is half of offset.y at the bottom and twice
    // offset.y at the top.
    rect.SetAnchoredPosition({Confine(wanted.x, min.x + offset.x, max.x - offset.x),
                              Confine(wanted.y, min.y + offset.y * 0.5f, max.y - offset.y * 2)});
    // Follows the clamping, so the pin is aimed from where the bubble has ended up.
    if (pin) AimPin(world, offset.x);
}

void UIBubble::AimPin(Vec2 worldPoint, float halfWidth) {
    rectTarget->SetPosition(worldPoint);
    // A half width of 100 and a pin 20 wide let the pin slide from -80 to 80. If the pin is wider
    // than the half width, reach is negative and the pin stays fixed at -reach.
    const float reach = halfWidth - pin->Size().x;
    pin->SetAnchoredPosition({Confine(rectTarget->AnchoredPosition().x, -reach, reach), 0});
}

void UIBubble::FollowZoom(float zoom) {
    const BubbleZoomSettings& settings = _settings->bubbleZoomSettings;
    const float range = settings.zoomMax - settings.zoomMin;
    // An empty zoom range counts as share 0, which avoids dividing by zero.
    const float share = range == 0 ? 0 : (zoom - settings.zoomMin) / range;
    // The curve is read backwards: with zoomMin 5 and zoomMax 15, a zoom of 7.5 is share 0.25 and
    // reads the curve at 0.75. The clamp keeps the scale between scaleMin and scaleMax even if the
    // curve overshoots.
    GetObject().SetScale(Lerp(settings.scaleMin, settings.scaleMax, Clamp01(settings.scaleCurve.Evaluate(1 - share))));
}

DESCRIBE(UIBubbleType) {
    type.Value("Examin", UIBubbleType::Examin)
        .Value("QuestGiver", UIBubbleType::QuestGiver)
        .Value("Dialogue", UIBubbleType::Dialogue)
        .Value("QuestBubble", UIBubbleType::QuestBubble)
        .Value("InterativeBubble", UIBubbleType::InterativeBubble)
        .Value("LocationBuildingSpawn", UIBubbleType::LocationBuildingSpawn)
        .Value("LocationBuildingRuinsUpgrade", UIBubbleType::LocationBuildingRuinsUpgrade)
        .Value("QuestTrigger", UIBubbleType::QuestTrigger)
        .Value("LocationBuildingUpgradeAvailable", UIBubbleType::LocationBuildingUpgradeAvailable)
        .Value("LocationBuildingCrafterUpgrade", UIBubbleType::LocationBuildingCrafterUpgrade)
        .Value("LocationBuildingUpgradeComplete", UIBubbleType::LocationBuildingUpgradeComplete)
        .Value("LocationBuildingCrafterIsEmpty", UIBubbleType::LocationBuildingCrafterIsEmpty);
}

DESCRIBE(UIBubbleGroupType) {
    type.Value("Undefined", UIBubbleGroupType::Undefined)
        .Value("Default", UIBubbleGroupType::Default)
        .Value("LocationQuests", UIBubbleGroupType::LocationQuests)
        .Value("LocationDialogues", UIBubbleGroupType::LocationDialogues)
        .Value("LocationInterative", UIBubbleGroupType::LocationInterative)
        .Value("LocationBuilding", UIBubbleGroupType::LocationBuilding);
}

DESCRIBE(UIBubble) {
    type.Field("introTween", &UIBubble::introTween)
        .Field("idleTween", &UIBubble::idleTween)
        .Field("outroTween", &UIBubble::outroTween)
        .Field("canvasGroup", &UIBubble::canvasGroup)
        .Field("transparentAlpha", &UIBubble::transparentAlpha)
        .Field("transparentDefaultAlpha", &UIBubble::transparentDefaultAlpha)
        .Field("transparentDuration", &UIBubble::transparentDuration)
        .Field("pin", &UIBubble::pin)
        .Field("rectTarget", &UIBubble::rectTarget)
        .Field("marginLeft", &UIBubble::marginLeft)
        .Field("marginRight", &UIBubble::marginRight)
        .Field("marginTop", &UIBubble::marginTop)
        .Field("marginBottom", &UIBubble::marginBottom)
        .Field("allowZoom", &UIBubble::allowZoom)
        .Field("button", &UIBubble::button);
}

}  // namespace Fernhollow
