#pragma once

#include <optional>

#include "Architecture/Patterns/MultiEnum.h"
#include "Engine/Object/OrderedMap.h"
#include "Engine/System/Maths/Curve.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"
#include "Subsystem/AssetsManager/ReferencedAsset.h"
#include "Subsystem/UI/Bubbles/UIBubble.h"
#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow {

class UIBubbleGroup;

/// The dimming under the top window.
struct FadeSettings {
    float fadeDuration = 0.2f;
    float fadeTransparency = 0.35f;
};

struct UIWindowSettings {
    ReferencedAsset<UIWindow> templateRef;
    /// Made while the game loads, rather than when it is first shown.
    bool preload = true;
    /// The one live window of this type. Weak, because the settings outlive the scene.
    Weak<UIWindow> instance;
};

/// How a bubble's size follows the zoom of its anchor.
struct BubbleZoomSettings {
    float zoomMin = 0;
    float zoomMax = 1;
    float scaleMin = 1;
    float scaleMax = 1;
    Curve scaleCurve = Curve::Linear();
};

/// Every window and bubble that the game can show.
class UISettings final : public ModuleSettings {
public:
    std::string uiSceneName;
    /// Without these nothing is dimmed.
    std::optional<FadeSettings> fadeSettings;
    OrderedMap<MultiEnum, UIWindowSettings> windows;
    BubbleZoomSettings bubbleZoomSettings;
    Ref<UIBubbleGroup> bubbleGroupTemplate;
    OrderedMap<UIBubbleType, ReferencedAsset<UIBubble>> bubbles;
};

}  // namespace Fernhollow
