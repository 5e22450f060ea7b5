#pragma once

#include "Engine/Render/Graphics/Image.h"
#include "Subsystem/MVVM/ViewModel.h"

namespace Fernhollow {

/// Shows the value as a picture; any other value leaves the image without one.
class ViewModelImage final : public ViewModel {
public:
    Weak<Image> image;
    bool hideIfNull = false;

    void Refresh() override;
};

}  // namespace Fernhollow
