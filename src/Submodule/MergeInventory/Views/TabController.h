#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Fernhollow::Engine {
class Toggle;
}

namespace Fernhollow {

/// Shows the page of the bag whose tab is on.
class TabController final : public Component {
public:
    /// Each does nothing while its toggle is off.
    void SwitchToItems(const Toggle& toggle);
    void SwitchToTools(const Toggle& toggle);

private:
    friend Description<TabController>;

    void WhenWoken() override;
    void ShowPage(bool items);

    Weak<Toggle> _itemsToggle;
    Weak<SceneObject> _itemsOn;
    Weak<SceneObject> _itemsOff;
    Weak<SceneObject> _itemsContent;
    Weak<Toggle> _toolsToggle;
    Weak<SceneObject> _toolsOn;
    Weak<SceneObject> _toolsOff;
    Weak<SceneObject> _toolsContent;
};

}  // namespace Fernhollow
