#pragma once

#include "Subsystem/MVVM/ViewModelContainer.h"

namespace Fernhollow {

/// A container that is bound to the settings of an entity model and hands down those that make it a board item.
class ViewModelSettingsSender final : public ViewModelContainer {
public:
    /// The children get none when there are no such settings.
    void SetModel(IModel* model) override;
};

}  // namespace Fernhollow
