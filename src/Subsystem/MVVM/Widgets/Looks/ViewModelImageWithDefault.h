#pragma once

#include "Engine/Render/Graphics/Image.h"
#include "Subsystem/MVVM/ViewModel.h"

namespace Fernhollow {

/// Shows the value as a picture, and another one in the place of none.
class ViewModelImageWithDefault final : public ViewModel {
public:
    Weak<Image> image;
    Ref<Sprite> defaultIfNull;

    void Refresh() override;
};

}  // namespace Fernhollow
