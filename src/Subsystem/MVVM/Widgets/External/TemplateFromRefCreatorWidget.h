#pragma once

#include "Subsystem/MVVM/Widgets/External/ReferenceCreatorWidget.h"

namespace Fernhollow {

/// Shows a copy of the template that a `ReferencedAsset<SceneObject>` points at; any other value shows nothing.
class TemplateFromRefCreatorWidget final : public ReferenceCreatorWidget {
public:
    void SetModel(const Value& value) override;

private:
    void Adopt(SceneObject& object) override { _cachedObject = object; }
};

}  // namespace Fernhollow
