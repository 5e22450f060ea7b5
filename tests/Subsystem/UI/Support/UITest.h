#pragma once

#include "Engine/Injection/Lifecycle.h"
#include "Subsystem/UI/HUD/HUDManager.h"
#include "Subsystem/UI/IUIMediator.h"
#include "Subsystem/UI/UIBlocker.h"
#include "Subsystem/UI/UIWindow.h"
#include "tests/Subsystem/Support/ServicesTest.h"

namespace Fernhollow {

/// What `WithUI` does that does not depend on the fixture under it.
namespace TestInterface {

void Prepare();
void Install(DiContainer& container, UIBlocker& blocker);
/// The first visible object whose path ends with this one. Throws when there is none.
SceneObject& Find(const std::string& path);
/// Queues a press and a release on its centre, which whatever lies over it will catch.
void Tap(const SceneObject& object);
const std::string& TextOf(const std::string& path);
void Shot(const std::string& file);

}  // namespace TestInterface

/// Adds the game's content, window manager, toast and input blocker to a fixture, on a stage without features. A
/// window is made when it is first shown, so a test program needs only the modules of those that it opens. Overrides
/// of `Prepare` and `Install` call these first.
template <class Base>
class WithUI : public Base, public IUIMediator, public IInitializable {
protected:
    void Prepare() override {
        this->MountGameContent();
        Base::Prepare();
        TestInterface::Prepare();
    }

    void Install(DiContainer& container) override {
        Base::Install(container);
        container.BindInstance(*this).template As<IUIMediator>().template As<IInitializable>();
        TestInterface::Install(container, *this->Spawn("use: ui/blocker").template GetComponent<UIBlocker>());
    }

    UIManager& UI() { return this->template Get<UIManager>(); }
    HUDManager& HUD() { return this->template Get<HUDManager>(); }

    /// Shows the window and waits for its animation.
    template <class Window = UIWindow>
    Window& Open(const MultiEnum& type, IModel* model = nullptr) {
        UI().Show(type, model);
        Settle();
        return *Weak<Window>(Cast<Window>(UI().GetWindow(type)));
    }

    /// Taps an object, named by the end of its path, and waits for what that sets moving.
    void Tap(const std::string& path) {
        TestInterface::Tap(Find(path));
        Settle();
    }

    void Settle() { this->RunFor(0.5f); }
    static SceneObject& Find(const std::string& path) { return TestInterface::Find(path); }
    static const std::string& TextOf(const std::string& path) { return TestInterface::TextOf(path); }
    static void Shot(const std::string& file) { TestInterface::Shot(file); }

    /// What the window manager has told the game.
    int windowsOpened = 0;
    int windowsClosed = 0;

private:
    void Initialize() override { this->Spawn("use: shell/stage"); }
    void WindowOpened() override { ++windowsOpened; }
    void WindowClosed() override { ++windowsClosed; }
};

using UITest = WithUI<ServicesTest>;

}  // namespace Fernhollow
