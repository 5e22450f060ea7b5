/*
 * Lets PopUpManager start a toast without knowing its widget, and learn through onComplete when it
 * has ended.
 */
#pragma once

#include <functional>
#include <string>

#include "Engine/Object/Object.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow {

/// What shows a toast.
class IMessageWidget : public virtual Object {
public:
    virtual void Show(const std::string& term, float duration, std::function<void()> onComplete, Vec2 worldPos) = 0;
};

}  // namespace Fernhollow
