#pragma once

#include "Engine/Render/Graphic.h"
#include "Subsystem/MVVM/ViewModel.h"

namespace Fernhollow {

/// Gives a graphic the value as its colour.
class ViewModelColor final : public ViewModel {
public:
    Weak<Graphic> graphic;

    void Refresh() override;
};

}  // namespace Fernhollow
