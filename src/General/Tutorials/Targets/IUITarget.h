#pragma once

#include "Architecture/Patterns/MultiEnum.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow {

/// An element of the interface that tutorials can find by an ID.
class IUITarget : public virtual Object {
public:
    virtual const MultiEnum& EnumValue() const = 0;
    /// What is highlighted.
    virtual SceneObject& GOTarget() const = 0;
    const Transform& TransformTarget() const { return GOTarget(); }
    /// What carries the target component.
    virtual SceneObject& GOThis() const = 0;
};

}  // namespace Fernhollow
