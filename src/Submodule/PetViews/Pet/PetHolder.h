#pragma once

#include "Submodule/PetViews/TemplateHolder.h"

namespace Fernhollow {

class IPetViewModel;

/// Shows a pet as it looks at its evolution level.
class PetHolder final : public TemplateHolder {
public:
    void SetModel(IPetViewModel* model);

private:
    void Bind(SceneObject& instance) override;

    Ref<IPetViewModel> _model;
};

}  // namespace Fernhollow
