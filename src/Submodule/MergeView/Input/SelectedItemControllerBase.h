#pragma once

#include "Engine/Scene/Component.h"

namespace Fernhollow {

class EntityInstance;

/// The base of the parts of the HUD that show the selected item.
class SelectedItemControllerBase : public Component {
public:
    virtual void SetSelectedItem(EntityInstance* item) = 0;
};

}  // namespace Fernhollow
