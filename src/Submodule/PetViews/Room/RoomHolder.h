#pragma once

#include "Submodule/PetViews/TemplateHolder.h"

namespace Fernhollow {

class IRoomCustomizationModel;

/// Shows a room with its furniture.
class RoomHolder final : public TemplateHolder {
public:
    void SetModel(IRoomCustomizationModel* model);

private:
    void Bind(SceneObject& instance) override;

    Ref<IRoomCustomizationModel> _model;
};

}  // namespace Fernhollow
