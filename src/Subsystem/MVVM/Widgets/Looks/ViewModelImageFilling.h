#pragma once

#include "Engine/Render/Graphics/Image.h"
#include "Subsystem/MVVM/ViewModel.h"

namespace Fernhollow {

/// Fills an image by a `float` from 0 to 1; any other value leaves it alone.
class ViewModelImageFilling final : public ViewModel {
public:
    Weak<Image> image;

    void Refresh() override;
};

}  // namespace Fernhollow
