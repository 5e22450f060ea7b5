#pragma once

#include "Engine/Scene/Component.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/GameResources/Logic/GameResourceLogic.h"
#include "Subsystem/UI/HUD/IHUDContent.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow::Engine {
class Button;
class Image;
class Label;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

/// A window, and the model to open it with.
struct TargetWindow {
    MultiEnum type = UIWindowType::None;
    Ref<IModel> model;
};

/// The base of the HUD's counters: the icon of one resource, and a window that a tap opens.
class BasicResourceHUD : public Component, public IHUDContent {
public:
    void Construct(UIManager& uiManager, GameResourcesManager& resources);
    void Init() override;
    void ShowWindow();

    TargetWindow targetWindow;
    GameResourceType type = GameResourceType::None;
    /// Both are optional.
    Weak<Image> icon;
    Weak<Button> button;

protected:
    /// Refreshes now and at every change of the resource. Throws when that is not a Logic.
    template <class Logic>
    void Follow(Weak<Logic>& resource) {
        resource = Cast<Logic>(_resources->GetResource(type));
        resource->OnResourceChanged.Add(this, &BasicResourceHUD::Refresh);
        Refresh();
    }
    virtual void Refresh() {}
    /// A label with a `TickingNumber` runs to the number, and any other shows it at once.
    static void ShowNumber(Label& label, int number);

private:
    Weak<UIManager> _uiManager;
    Weak<GameResourcesManager> _resources;
};

}  // namespace Fernhollow
