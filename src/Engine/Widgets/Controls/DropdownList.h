#pragma once

#include <string>
#include <vector>

#include "Engine/Object/Event.h"
#include "Engine/Scene/Component.h"

namespace Fernhollow::Engine {

class Button;
class ScrollView;
class Toggle;

/// The open half of a `Dropdown`: a scrolling panel of options over a backdrop that catches every other tap.
class DropdownList final : public Component {
public:
    void Show(const std::vector<std::string>& options, int chosen);

    Event<int> OnChosen;
    Event<> OnDismissed;

private:
    friend Description<DropdownList>;

    void FitPanel();

    Weak<Button> _backdrop;
    /// As tall as it may get; it shrinks to a short list, and moves up where it would leave the screen.
    Weak<ScrollView> _panel;
    /// A switched-off option with a label, copied for each.
    Weak<Toggle> _item;
};

}  // namespace Fernhollow::Engine
