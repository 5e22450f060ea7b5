#pragma once

#include "Architecture/Patterns/MultiEnum.h"
#include "Engine/Reflection/Value.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow {

/// A page of a row of screens.
class IScreenScrollItem : public virtual Object {
public:
    virtual SceneObject& RectTransform() const = 0;
    /// Its place in the row.
    virtual int Index() const = 0;
    virtual void SetActive(bool active) = 0;
    /// `needScroll` tells that the page is reached by scrolling.
    virtual void SetParam(const Value& param, bool needScroll) = 0;
};

/// A page that is one of the gameplay screens.
class IGameplayScrollItem : public IScreenScrollItem {
public:
    virtual const MultiEnum& Type() const = 0;
};

}  // namespace Fernhollow
