#pragma once

#include "Engine/Scene/Component.h"

namespace Fernhollow::Engine {
class Camera;
class Canvas;
class Image;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class UIBubblesManager;
class UICanvasLayer;
class UIManager;

/// Where the parts of the interface scene are. It hands itself to the managers when the scene is injected.
class UIHierarchy final : public Component {
public:
    void Construct(UIManager* uiManager, UIBubblesManager* bubblesManager);

    Weak<Camera> uiCamera;
    Weak<Canvas> uiCanvas;
    Weak<SceneObject> backgroundRoot;
    Weak<Image> backgroundImage;
    Weak<SceneObject> windowsRoot;
    /// The two dimming images swap names, so that at rest A is the one under the top window.
    Weak<Image> aFade;
    Weak<UICanvasLayer> aFadeSort;
    Weak<Image> bFade;
    Weak<UICanvasLayer> bFadeSort;
    Weak<SceneObject> bubblesLayer;
    Weak<SceneObject> fxLayer;
    Weak<SceneObject> popUpLayer;
};

}  // namespace Fernhollow
