#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Subsystem/UI/PutAwayParts.h"

namespace Fernhollow {

class UIManager;
class UIWindow;

/// Puts parts of a screen away while any window lies over it, as a window does with its own: a screen that is framed
/// like a window would otherwise show its ribbon and close button around those of the window.
class HiddenUnderWindows final : public Component {
public:
    /// It follows the windows from the start, also while its screen is not showing.
    void Construct(UIManager& uiManager);

    std::vector<Weak<SceneObject>> parts;

private:
    friend Description<HiddenUnderWindows>;

    void Follow(UIWindow&);

    Weak<UIManager> _uiManager;
    PutAwayParts _putAway;
    bool _isCovered = false;
};

}  // namespace Fernhollow
