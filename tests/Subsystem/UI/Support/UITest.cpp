/*
 * Finds objects by the end of their path, taps them through the input system and binds the
 * interface services, for the fixture template that forwards to these functions. `Prepare` sets up
 * fonts and texts, and `Install` fills the container with the managers.
 */
#include "tests/Subsystem/UI/Support/UITest.h"

#include "Engine/Input/Input.h"
#include "Engine/Platform/Graphics/Screenshots.h"
#include "Engine/Platform/Text/SdlGlyphRasterizer.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/System/Application.h"
#include "Engine/System/Device.h"
#include "Engine/Text/Label.h"
#include "Subsystem/Audio/SoundCoreManager.h"
#include "Subsystem/Localize/Localizer.h"
#include "Subsystem/Popup/PopUpManager.h"
#include "Subsystem/UI/Bubbles/UIBubblesManager.h"

namespace Fernhollow::TestInterface {

namespace {

// Searches depth first, a parent before its children, and returns the first match. An inactive
// object ends the search of its whole branch, so testing `ActiveSelf` on the way down is enough to
// leave out children of hidden parents.
SceneObject* FindBelow(SceneObject& object, const std::string& ending) {
    if (!object.ActiveSelf()) return nullptr;
    if (object.Path().ends_with(ending)) return &object;
    for (const auto& child : object.Children()) {
        if (SceneObject* found = FindBelow(*child, ending)) return found;
    }
    return nullptr;
}

}  // namespace

void Prepare() {
    SdlGlyphRasterizer::Install(Application::ProgramFolder() / "content");
    Localizer::Init();
}

void Install(DiContainer& container, UIBlocker& blocker) {
    // One blocker instance answers to both its class and its interface, so holds added through
    // either are counted together.
    container.BindInstance(blocker).AsSelf().As<IUIBlocker>();
    container.Bind<SoundCoreManager>().AsSelf().AsInterfaces();
    container.Bind<HUDManager>();
    container.Bind<UIManager>();
    container.Bind<UIBubblesManager>();
    container.Bind<PopUpManager>();
}

SceneObject& Find(const std::string& path) {
    for (const auto& root : Scenes::Current().Roots()) {
        // The slash makes the match begin at a whole name: "Close" does not find an object called
        // "PanelClose".
        if (SceneObject* found = FindBelow(*root, "/" + path)) return *found;
    }
    throw std::runtime_error("Nothing visible is called " + path);
}

void Tap(const SceneObject& object) {
    // Input takes screen points, so the world centre is converted through the main camera first.
    const Vec2 point = Camera::Main().WorldToScreen(object.WorldRect().Center());
    Input::Current().PointerDown(point);
    Input::Current().PointerUp(point);
}

const std::string& TextOf(const std::string& path) {
    return Weak<Label>(Find(path).GetComponent<Label>())->Text();
}

void Shot(const std::string& file) {
    Screenshots(Device::Current().ScreenSize()).Save(file);
}

}  // namespace Fernhollow::TestInterface
