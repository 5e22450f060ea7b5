#pragma once

#include "Engine/Object/Event.h"
#include "Engine/Widgets/Controls/Selectable.h"

namespace Fernhollow::Engine {

/// Something to tap.
class Button : public Selectable, public IPointerClickHandler {
public:
    Button() : Selectable(0.9f) {}

    /// Raises `OnClick` if the button is usable.
    void Click();
    void OnPointerClick(const PointerEvent&) override { Click(); }

    Event<> OnClick;
};

}  // namespace Fernhollow::Engine
